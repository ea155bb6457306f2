/// One happening of the game: a timed job that follows the wall clock, or a step of the story.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Engine/Core/Owner.hpp"
#include "Engine/Core/Record.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace orbivane {

/// Spelt as an event's record spells its `t`.
enum class EventType {
    unknown,
    fly,
    upgrade,
    containerConverter,
    upgradeConverter,
    demountConverter,
    unfreezeConverter,
    repairConverter,
    researchHole,
    quest,
    battle,
    runner,
    takeOffSpaceBody,
    researchPlanet,
    landing,
    researchPomp,
    moneyBoxPresent,
    mailPresent,
    saleShop,
    flyToHoles,
    endFlyToPlanet,
    // These two are only matched against the circumstances, never added to the list.
    resources,
    breakdown,
};

std::string_view eventTypeName(EventType type);
EventType eventTypeNamed(std::string_view name);

struct EventTimes {
    std::int64_t startTime = 0;
    /// The duration in seconds.
    std::int64_t progressTime = 0;
};

struct EventProgress {
    /// From 0 to 100.
    double percents = 0;
    int leftSeconds = 0;
};

/// The reports that a screen wants of an event; any may be left out.
struct EventFollower {
    std::function<void()> start = {};
    std::function<void(EventProgress)> progress = {};
    /// A sub-event has fallen due.
    std::function<void(std::shared_ptr<GameEvent>)> progressEvent = {};
    /// Comes after the event's effects have been applied.
    std::function<void()> finish = {};
};

class GameEvent : public std::enable_shared_from_this<GameEvent> {
public:
    explicit GameEvent(engine::Record data);
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;
    ~GameEvent();

    static std::shared_ptr<GameEvent> newWithData(engine::Record data = {});
    /// An event of that type over the further keys of `data`.
    static std::shared_ptr<GameEvent> create(EventType type, engine::Record data = {});
    /// A job that begins now and works on `target`. It still has to be added and started.
    static std::shared_ptr<GameEvent> createJob(EventType type, const GameObject& target,
                                                std::int64_t seconds, engine::Record results);

    // The record, and the keys that most events share

    engine::Record& data() { return _data; }
    const engine::Record& data() const { return _data; }
    /// The record without its circumstances, which the event forgets as well.
    engine::Record dataForSave();

    EventType type() const;
    /// The object that a job works on; empty for other events.
    std::string uniqId() const;
    std::string unitType() const;
    const engine::Record& results() const;
    const engine::Record& params() const;
    bool finished() const;
    void setFinished(bool finished = true);
    /// Whether the player has looked at the result.
    bool checked() const;
    void setChecked(bool checked = true);

    // Time

    /// None for an event that a screen finishes.
    std::optional<EventTimes> times() const;
    /// Makes it a timed event that begins now.
    void setDuration(std::int64_t seconds);
    /// Moves its start earlier by so many seconds, with the clock that it is measured by, so that
    /// it keeps the time that it has run. Does nothing to an event without times.
    void moveStartBack(std::int64_t seconds);
    /// Never below 0.
    int leftSeconds() const;
    /// Follows the clock from now on, or finishes at once when the time is over. Starting a
    /// running event again only reports its start. Does nothing to an event without times.
    void start();
    void finish();
    void deleteEventAndSave();

    // Following. An event has one follower at a time, and runs the same without.

    /// Replaces the follower, until `owner` ends. Call `start` to get the first reports.
    void follow(engine::Owner& owner, EventFollower follower);
    void unfollow();
    bool isFollowed() const;
    /// Hands all sub-events to the follower; without one, answers them instead.
    EventList checkResultEvents();

    /// The worker that the runner's dialogs speak of; never saved.
    std::shared_ptr<GameUnitDroidWorker> droid;

private:
    struct Following;

    void performTime();
    void checkAlarms(std::int64_t left);
    template <typename Report, typename... Arguments>
    void report(Report EventFollower::*kind, Arguments... arguments);

    engine::Record _data;
    std::unique_ptr<engine::Owner> _ticker;
    std::unique_ptr<Following> _following;
};

} // namespace orbivane
