/// The game's running and waiting events, the ship's position, and the story's answers.
#pragma once

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "GameModel/CircumstanceTables.hpp"
#include "GameModel/SpacePosition.hpp"

namespace orbivane {

class GameModel;

class ManagerEvents {
public:
    explicit ManagerEvents(GameModel& model) : _model(model) {}

    /// Where the ship is. After changing it, `updateGalaxy` brings the galaxy objects in line.
    SpacePosition space;

    // The list

    /// In the order of adding; finished events that wait to be collected are among them.
    const EventList& events() const { return _events; }
    EventList eventsOfType(EventType type) const;
    /// The last flight, finished or not, or null.
    std::shared_ptr<GameEvent> flyEvent() const;
    /// The first dialog or battle that is not finished, or null.
    std::shared_ptr<GameEvent> activeEvent() const;

    /// Appends the event and saves. Its creator starts it.
    std::shared_ptr<GameEvent> addEvent(std::shared_ptr<GameEvent> event);
    /// Applies the event's effect once and uses up the entry that it came from. Screens usually
    /// reach this through the event's own `finish`.
    void finishEvent(std::shared_ptr<GameEvent> event);
    /// Drops the finished events, except presents and converter results that are not yet checked.
    void checkFinishedEventsAndNotify(bool forceSave = false);
    void deleteEventAndSave(std::shared_ptr<GameEvent> event);
    void updateEventWithParams(GameEvent& event, const Record& params);
    /// Writes nothing while no game is loaded.
    void saveEvents();
    /// Moves every timed event's start earlier, with a game clock that was moved back.
    void moveTimesBack(std::int64_t seconds);

    // Circumstances. None of these saves, except the last.

    /// The story's answer to what the player does: `checkCircs(EventType::fly, target.toRecord())`.
    std::optional<MatchedCircumstance> checkCircs(EventType type,
                                                  const Record& circumstances) const;
    /// The same for an event that carries its circumstances; one without matches nothing.
    std::optional<MatchedCircumstance> checkCircsForEvent(const GameEvent& event) const;
    std::optional<MatchedCircumstance> getEventByParams(const NamedEntry& name) const;
    void updateUserCircsEventsWithParams(const EntryKeys& keys, const Record& data);
    /// Re-arms a planet system's encounters, and answers the conditions that name their places.
    std::vector<Record> getBattleEventsForPlanetSystem(const std::string& planetSystemId);

private:
    friend class GameModel;

    /// Reads the saves and restarts what is unfinished. The galaxy must be loaded.
    void startGame();
    void removeGameData();
    /// The events and the ship's position as they are saved.
    Record saveData() const;

    void applyEffect(GameEvent& event);
    void arrive(const GameEvent& trip);
    void markWaitingPresents() const;

    GameModel& _model;
    EventList _events;
    /// None while no game is loaded.
    std::optional<CircumstanceTables> _circs;
};

} // namespace orbivane
