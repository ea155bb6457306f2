/// The rules of a stay on the ground, from touchdown to launch, and of the run through the
/// blockade.
#pragma once

#include "GameModel/Results.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameViews/Space/Encounters.hpp"

namespace orbivane::space {

class ShuttleLandingViewModel : public ViewModel {
public:
    explicit ShuttleLandingViewModel(const ViewData& params);

    // Hooks for the view
    /// Play the launch; then call `takeOffFromPlanet`, and then the argument.
    std::function<void(Callback)> onLaunch;
    /// Fly on for a moment, then open `currentBlockadaEvent`.
    Callback onContinueToEarth;
    std::function<void(const DamageReport&)> onLandingDamage;
    Callback onDeath;

    /// Null where the ship is at no planet.
    const std::shared_ptr<const PlanetType>& planetType() const { return _planetType; }
    bool isBlockade() const { return _infiniteLanding; }

    /// Takes the blockade one step on, and answers its dialog.
    std::shared_ptr<GameEvent> currentBlockadaEvent();
    /// Opens what the shuttle came for. Only a landing that was just made costs hull.
    void didEndLanding(bool hasJustLanded);
    /// Closes the site when another landing would find nothing there.
    void takeOffFromPlanet();

    void handleAnswer(const ViewAnswer& answer);
    /// No window is open and nothing is under way. The scene has no controls, so it must go on.
    void didFallIdle();

private:
    void followTransition(const TransitionData& transition, const GameEvent& quest);
    void startOreRun() const;
    /// Launches to the map, which plays the event if there is one.
    void returnToOrbit(std::shared_ptr<GameEvent> event = nullptr);
    void launchIntoBattle(const TransitionData& transition);

    std::shared_ptr<GameEvent> _gameEvent;
    /// Null on the asteroid, which never closes.
    std::shared_ptr<Hole> _hole;
    std::shared_ptr<const PlanetType> _planetType;
    bool _infiniteLanding = false;
    bool _isShopping = false;
};

} // namespace orbivane::space
