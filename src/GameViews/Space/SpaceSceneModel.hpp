/// The rules of the space map: which level it shows, flights, descents, probes and landings, and
/// what follows from the dialogs that these raise.
#pragma once

#include "GameModel/GalaxyObjects.hpp"
#include "GameModel/Results.hpp"
#include "GameModel/SpacePosition.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameViews/Space/Encounters.hpp"

namespace orbivane::space {

/// The levels of the map, from the widest down.
enum class SubView { galaxy, planetSystem, planet, holes };

class SpaceSceneModel : public ViewModel {
public:
    // Hooks for the view
    std::function<void(SubView)> showView;
    /// Given where the flight leads; again whenever a running one is to be shown anew.
    std::function<void(const SpacePosition&)> onFlightStart;
    std::function<void(int leftSeconds)> onFlightProgress;
    /// The ship has arrived; `updateViews` shows where.
    Callback onFlightFinish;
    std::function<void(const DamageReport&)> onFlightDamage;
    Callback onDeath;

    // The level that is shown. Changing it never moves the ship.

    /// Plays the event that the map was opened with, and shows the first level and any flight.
    void open(const ViewData& params);
    SubView currentView() const { return _currentView; }
    static const GalaxyObjects& galaxy();
    /// Shows the level of the ship's position.
    void updateViews();
    void updateViews(SubView view);
    /// One level up. Leaving an orbit or a surface may raise an ambush.
    void doBackEvent();

    // Flights

    /// True, and usually with a dialog, when hunger or a failing hull keeps the ship still.
    bool isGamePausedByComaOrWear() const;
    /// To a planet system, or to a body of the current one, at a price of `TripData`.
    void doFly(const Resources& tripPrice, const GameSpaceBody& target);
    static bool isFlying();
    /// Shows the running flight, if there is one.
    void checkForActiveProgressEvent();
    /// The patrols and the blockade that meet arrivals in the last system.
    void doEndFlyToPlanet();

    // In orbit

    /// Whether a body's bar may open; if not, a dialog has opened in its place.
    bool openPlanetInfoWindow();
    /// Whether a spacesuit and a worker are aboard; if not, a dialog names what is missing.
    bool checkResourcesForLand() const;
    /// Whether the landing crew must be aboard: the side panel's landing goes down without it.
    enum class Crew { needed, notAsked };
    /// Checks the crew, the ship and the price without paying; a dialog tells what is amiss.
    bool mayDescend(Crew crew = Crew::needed) const;
    /// Checks as `mayDescend` does, and pays. `descend` is to follow in the same step.
    bool payForDescent(Crew crew = Crew::needed);
    /// Docks at a station, or goes down to a planet's surface map.
    void descend(Planet& planet);
    void charge();

    // On the surface

    /// Pays for a probe, and answers whether it arrives; none when it was not launched.
    std::optional<bool> pushBolideToHole(Hole& hole);
    void didLoseProbe();
    /// Whether a probed hole's bar may open; if not, a dialog has opened in its place.
    bool startResearchHole(const Hole& hole);
    /// In percent, where a landing leads to a dig.
    static std::optional<int> oreLeft(const Hole& hole);
    /// What a probed hole holds, in words: its owners' ore reads as free once they are beaten.
    static std::string probedLine(const Hole& hole);
    void doLandToHole(Hole& hole, const Resources& priceLanding);
    void doTapPomp(const Pomp& pomp);

    // Other screens

    void handleAnswer(const ViewAnswer& answer);
    /// Opens the survey that follows a promotion, and answers whether it did.
    bool promptForRating();

private:
    static bool hasLandingCrew();
    static SpacePosition positionAt(const GameSpaceBody& body);
    static void moveTo(const SpacePosition& position);
    /// Opens the dialog of the shortage, under further circumstances, when it cannot pay.
    bool pay(const Resources& price, const Record& circumstances) const;
    /// Lists a dialog or a battle and opens it. False for null and for any other event.
    bool play(const std::shared_ptr<GameEvent>& event) const;
    static std::shared_ptr<GameEvent> check(EventType type, const Record& circumstances);

    std::shared_ptr<GameEvent> makeSpaceEvent(const Resources& tripPrice,
                                              const SpacePosition& target);
    void rollForCrash(const Resources& tripPrice);
    static std::shared_ptr<GameEvent> checkTakeOff();

    void doLandAtUfo(Planet& station);
    void doFlyToHolesAtPlanet(Planet& planet);
    bool checkFlowers(const SpacePosition& place) const;
    void landFor(std::shared_ptr<GameEvent> event) const;

    void followTransition(const TransitionData& transition,
                          const std::shared_ptr<GameEvent>& quest);
    void landForBattle(const GameEvent& quest) const;
    void landAtFirstHole(GameEvent& quest);
    void showClosedSites();

    SubView _currentView = SubView::galaxy;
};

} // namespace orbivane::space
