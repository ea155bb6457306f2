/// All that live objects need of the game around them. The game model implements it.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/Resource.hpp"
#include "Engine/Core/Owner.hpp"
#include "Engine/Core/Record.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace orbivane {

/// A place whose battle is fought anew on each return to its planet system.
struct BattleSite {
    std::string planetId = {};
    /// Empty for a battle that belongs to the planet as a whole.
    std::string holeId = {};
};

/// A host is the current one from its construction to its destruction.
class ObjectHost {
public:
    ObjectHost();
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;
    virtual ~ObjectHost();

    static ObjectHost& current();

    // Building

    virtual ObjectFactory& factory() = 0;
    /// Reads "initData/<dataPath>.json" anew; a null record when it cannot be read.
    virtual engine::Record loadDataFile(const std::string& dataPath) = 0;

    // The hero and the main resources

    /// The hero of the loaded game, or null.
    virtual std::shared_ptr<GameUnitPerson> hero() = 0;
    /// The amount on hand; none unless a game is loaded and the type is a main resource.
    virtual std::optional<double> mainResourceAmount(ResourceType type) = 0;
    /// Adds and pays as the game model's `incMainResources` does.
    virtual void changeMainResources(const Resources& amounts, bool isShop) = 0;
    /// Earns a gift at once and saves it, while the panel goes on showing the amounts before it
    /// until `showOnPanel`. Answers what the caps let in.
    virtual Resources earnShownLater(const Resources& amounts) = 0;
    /// Lets the panel count what `earnShownLater` answered.
    virtual void showOnPanel(const Resources& added) = 0;
    /// The cap of a main resource may have changed: shows it on the panel, animated.
    virtual void refreshMainResource(ResourceType type) = 0;
    /// Writes the ship, the hero and the main resources to their saves.
    virtual void saveShip() = 0;

    // Time

    /// Calls `tick` on each tick of the game clock until the owner ends.
    virtual void addToEventTimers(engine::Owner& owner, std::function<void()> tick) = 0;
    /// Calls `tick` once in each period until the owner ends; pauses while the game is suspended.
    virtual void startTrackedTimer(engine::Owner& owner, engine::Millis period,
                                   std::function<void()> tick) = 0;
    /// Calls `action` once, later, unless the game has been wiped by then.
    virtual void performLater(engine::Millis delay, std::function<void()> action) = 0;
    virtual int minutesFromLastSession() = 0;
    /// The game's time in whole seconds: the wall clock, but never behind a moment that the game
    /// has already seen, so that a clock set back takes away no time that a job has run.
    virtual std::int64_t now() = 0;

    // Events

    virtual EventList events() = 0;
    virtual void finishEvent(const std::shared_ptr<GameEvent>& event) = 0;
    virtual void deleteEventAndSave(const std::shared_ptr<GameEvent>& event) = 0;
    /// A sub-event fell due unwatched: marks the side-menu buttons of the event's type with it.
    virtual void notifyButtons(const GameEvent& event, const GameEvent& subEvent) = 0;

    // Arriving in a planet system

    /// Takes the crew's food for a flight and shows the damage report as a toast.
    virtual void implementFlightHunger() = 0;
    virtual std::vector<BattleSite> getBattleEventsForPlanetSystem(const std::string& id) = 0;
    /// A planet of the loaded planet system, or null.
    virtual std::shared_ptr<GameSpaceBodyPlanet> loadedPlanet(const std::string& id) = 0;
    virtual void savePlanetSystem() = 0;

    // Announcements

    virtual void showBattleResult(const std::string& title) = 0;
    /// An empty title is none.
    virtual void showResourceResult(const std::string& title, const Resources& resources) = 0;
    virtual void showAchievement(const std::string& text) = 0;

private:
    ObjectHost* _previous;
};

} // namespace orbivane
