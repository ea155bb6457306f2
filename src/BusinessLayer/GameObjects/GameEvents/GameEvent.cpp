/*
 * Runs a game event around a single record, which holds its type, times, flags and results and is
 * also what gets saved. start() ties a ticker to the host's event timers; each tick then reports
 * progress, hands out the sub-events that are due and finishes the event when no time is left.
 * Finishing delivers the remaining sub-events, tells the host and reports the end, in that order.
 * Reports go to a single follower and only while its owner is alive.
 */
#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Utils/Common.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

// The place of a name is the number of its EventType, and both conversions rely on that, so a new
// type must go in the same position here and in the enum.
constexpr std::string_view typeNames[] = {
    "",
    "fly",
    "upgrade",
    "containerConverter",
    "upgradeConverter",
    "demountConverter",
    "unfreezeConverter",
    "repairConverter",
    "researchHole",
    "quest",
    "battle",
    "runner",
    "takeOffSpaceBody",
    "researchPlanet",
    "landing",
    "researchPomp",
    "moneyBoxPresent",
    "mailPresent",
    "saleShop",
    "flyToHoles",
    "endFlyToPlanet",
    "resources",
    "breakdown",
};
// Catches a name that was forgotten, but not two names in the wrong order.
static_assert(std::size(typeNames) == std::size_t(EventType::breakdown) + 1);

/// Missing counts as 0, and a garbled save cannot overflow the sums.
std::int64_t wholeSeconds(const Record& seconds) {
    // Two values at this limit add up to 2e15, far below what 64 bits hold. Fractions round up, so
    // 0.2 becomes 1, and negative values become 0.
    constexpr double limit = 1e15;
    return std::int64_t(std::clamp(std::ceil(seconds.toNumber().value_or(0)), 0.0, limit));
}

// Goes by the clock rather than by counted ticks, so late or missed ticks do not lengthen an
// event. The result is negative once the end has passed.
std::int64_t secondsUntilEnd(const EventTimes& times) {
    return times.startTime + times.progressTime - ObjectHost::current().now();
}

// With 50 of 200 seconds left, 75 percent is done. A duration of 0 counts as done, which also
// avoids dividing by it.
double percentDone(std::int64_t left, std::int64_t duration) {
    if (duration <= 0)
        return 100;
    // More is left than the whole duration when the player has set the clock back.
    return std::clamp(100 - 100 * double(left) / double(duration), 0.0, 100.0);
}

std::optional<double> alarmTimeOf(const Record& subEvent) {
    return subEvent["circs"]["alarmTime"].toNumber();
}

} // namespace

std::string_view eventTypeName(EventType type) {
    return typeNames[int(type)];
}

EventType eventTypeNamed(std::string_view name) {
    const auto* const found = std::find(std::begin(typeNames), std::end(typeNames), name);
    return found == std::end(typeNames) ? EventType::unknown
                                        : EventType(found - std::begin(typeNames));
}

// Keeps the owner's lifetime beside the callbacks, so that they are not called once the owner is
// gone.
struct GameEvent::Following {
    engine::Lifetime owner;
    EventFollower follower;
};

// Makes sure that the record has a finished flag; one that was loaded with the record is kept.
GameEvent::GameEvent(Record data) : _data(std::move(data)) {
    if (!_data.has("finished"))
        setFinished(false);
}

// Defined here, where Following is a complete type, because destroying the pointer to it needs
// that.
GameEvent::~GameEvent() = default;

std::shared_ptr<GameEvent> GameEvent::newWithData(Record data) {
    return std::make_shared<GameEvent>(std::move(data));
}

std::shared_ptr<GameEvent> GameEvent::create(EventType type, Record data) {
    data.set("t", eventTypeName(type));
    return newWithData(std::move(data));
}

std::shared_ptr<GameEvent> GameEvent::createJob(EventType type, const GameObject& target,
                                                std::int64_t seconds, Record results) {
    auto job = create(type, Record::map({{"uniqId", target.uniqId()},
                                         {"unitType", target.unitType().name()},
                                         {"results", std::move(results)}}));
    // The time runs from this moment, not from the call to start().
    job->setDuration(seconds);
    return job;
}

// The record

Record GameEvent::dataForSave() {
    // This removes the entry from the live record too, not just from what is saved. The sub-events
    // inside the results keep theirs, which hold their alarm times.
    _data.erase("circs");
    return _data;
}

EventType GameEvent::type() const {
    return eventTypeNamed(_data["t"].textOr(""));
}

std::string GameEvent::uniqId() const {
    return idFromRecord(_data["uniqId"]);
}

std::string GameEvent::unitType() const {
    return _data["unitType"].textOr("");
}

const Record& GameEvent::results() const {
    return _data["results"];
}

const Record& GameEvent::params() const {
    return _data["params"];
}

bool GameEvent::finished() const {
    return _data["finished"].isTrue();
}

void GameEvent::setFinished(bool finished) {
    _data.set("finished", finished);
}

bool GameEvent::checked() const {
    return _data["checked"].isTrue();
}

void GameEvent::setChecked(bool checked) {
    _data.set("checked", checked);
}

// Following

void GameEvent::follow(Owner& owner, EventFollower follower) {
    // There is room for one follower, so a new one replaces the last.
    _following = std::make_unique<Following>(Following{owner.lifetime(), std::move(follower)});
}

void GameEvent::unfollow() {
    _following.reset();
}

bool GameEvent::isFollowed() const {
    return _following && _following->owner.alive();
}

template <typename Report, typename... Arguments>
void GameEvent::report(Report EventFollower::*kind, Arguments... arguments) {
    if (isFollowed())
        callIfSet(_following->follower.*kind, arguments...);
}

EventList GameEvent::checkResultEvents() {
    const auto self = shared_from_this();
    // Taken as a value, since a follower may change or replace the results while the loop runs.
    const Record subEvents = results()["events"];
    EventList undelivered;
    for (const Record& subEvent : subEvents.elements()) {
        // Asked again for each sub-event, because a follower may stop following halfway; the rest
        // then go into the returned list.
        if (isFollowed())
            report(&EventFollower::progressEvent, newWithData(subEvent));
        else
            undelivered.push_back(newWithData(subEvent));
    }
    return undelivered;
}

// Time. Followers and the event manager may drop the event, so it holds on to itself meanwhile.

std::optional<EventTimes> GameEvent::times() const {
    const Record& times = _data["times"];
    if (times.isNull())
        return {};
    return EventTimes{wholeSeconds(times["startTime"]), wholeSeconds(times["progressTime"])};
}

void GameEvent::setDuration(std::int64_t seconds) {
    _data.set("times",
              Record::map({{"startTime", ObjectHost::current().now()}, {"progressTime", seconds}}));
}

// Brings the end nearer: an event that started at 1000 and lasts 600 seconds, moved back by 200,
// ends at 1400 instead of 1600.
void GameEvent::moveStartBack(std::int64_t seconds) {
    const auto span = times();
    if (!span)
        return;
    // An event that began long before the start of the clock is over all the same.
    _data.edit("times").set("startTime", std::max<std::int64_t>(0, span->startTime - seconds));
}

int GameEvent::leftSeconds() const {
    const auto span = times();
    // An event without times also gives 0, so callers that must tell it from one that has run out
    // have to check times() as well.
    return span ? std::max(0, roundToInt(double(secondsUntilEnd(*span)))) : 0;
}

void GameEvent::start() {
    if (!times())
        return;
    // An event whose time ran out earlier, for instance before its record was loaded, finishes at
    // once, with no ticker and no report of a start.
    if (leftSeconds() == 0) {
        finish();
        return;
    }

    const auto self = shared_from_this();
    // A second start() keeps the ticker it finds, so the event is not ticked twice, but the
    // follower hears of the start again.
    if (!_ticker) {
        _ticker = std::make_unique<Owner>();
        ObjectHost::current().addToEventTimers(*_ticker, [this] { performTime(); });
    }
    report(&EventFollower::start);
    report(&EventFollower::progress, EventProgress{.percents = 0, .leftSeconds = leftSeconds()});
}

void GameEvent::performTime() {
    const auto self = shared_from_this();
    const EventTimes span = times().value_or(EventTimes());
    const std::int64_t left = secondsUntilEnd(span);
    report(&EventFollower::progress,
           EventProgress{percentDone(left, span.progressTime), leftSeconds()});
    // The ticker is gone once a follower has finished or deleted the event.
    if (_ticker)
        checkAlarms(left);
    // The time left is read afresh, because a follower may have moved the start back during the
    // reports above.
    if (_ticker && leftSeconds() == 0)
        finish();
}

void GameEvent::checkAlarms(std::int64_t left) {
    // Works on a copy of the list, since the live one is edited below.
    const Record::List subEvents = results()["events"].elements();
    for (std::size_t place = 0; place < subEvents.size(); ++place) {
        const auto alarmTime = alarmTimeOf(subEvents[place]);
        // Alarm times count seconds before the end: an alarm at 30 waits while 31 are left and is
        // due from 30 downwards.
        if (!alarmTime || *alarmTime < double(left))
            continue;
        if (isFollowed()) {
            // Taken out of the record before it is reported, so that neither a later tick nor
            // finish() delivers it again.
            Record::List& waiting = _data.edit("results").edit("events").editElements();
            waiting.erase(waiting.begin() + std::ptrdiff_t(place));
            report(&EventFollower::progressEvent, newWithData(subEvents[place]));
            // One sub-event is delivered per tick, as the places in the copy no longer match the
            // live list after the removal. Others that are due follow on later ticks or when the
            // event finishes.
            return;
        }
        // Without a follower the sub-event stays in the list and remains due on later ticks, so
        // the exact match keeps the notice from repeating each time.
        if (*alarmTime == double(left))
            ObjectHost::current().notifyButtons(*this, *newWithData(subEvents[place]));
    }
}

void GameEvent::finish() {
    const auto self = shared_from_this();
    // Goes first, so that no more ticks arrive and performTime() can see that the event has ended.
    _ticker.reset();
    // Only events that had a duration are marked for notice.
    if (times())
        _data.set("notify", true);
    checkResultEvents();
    ObjectHost::current().finishEvent(self);
    report(&EventFollower::finish);
}

// Ends the event without delivering its sub-events or reporting a finish. Like start() and
// finish(), it needs the event to be held by a shared pointer, as newWithData() provides.
void GameEvent::deleteEventAndSave() {
    _ticker.reset();
    ObjectHost::current().deleteEventAndSave(shared_from_this());
}

} // namespace orbivane
