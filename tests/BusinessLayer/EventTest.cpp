/*
 * Tests how timed events start, report to a follower, finish and save. The fixture's flights go
 * into the shared event list, the clock is moved by hand, and the follower's callbacks write to
 * one log, whose order the tests compare. The log also receives entries such as "finishEvent" and
 * "notify" that these callbacks do not write.
 */
#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

class Events : public ObjectsTest {
protected:
    /// A listed flight, which only the list keeps alive.
    GameEvent& addFlight(int seconds, const char* data = "{}") {
        // A test that needs the flight after it has left the list must hold it by
        // `shared_from_this`, as the reference alone does not keep it.
        eventList.push_back(GameEvent::create(EventType::fly, json(data)));
        eventList.back()->setDuration(seconds);
        return *eventList.back();
    }

    void follow(GameEvent& event) {
        const auto progress = [this](EventProgress now) {
            log.push_back(numberText(now.percents) + "% " + numberText(now.leftSeconds) + "s");
        };
        event.follow(screen, {.start = [this] { log.emplace_back("start"); },
                              .progress = progress,
                              .progressEvent =
                                  [this](auto sub) { log.push_back(*sub->data()["name"].text()); },
                              .finish = [this] { log.emplace_back("finish"); }});
    }

    // The follower's lifetime: ending it stands for a screen that is closed.
    Owner screen;
};

// The one without an alarm is listed first, so the tests show that the alarms decide the order and
// not the place in the list.
constexpr const char* withAlarms = R"({"results": {"events": [{"name": "last"},
    {"name": "first", "circs": {"alarmTime": 3}}, {"name": "second", "circs": {"alarmTime": 3}}]}})";

TEST_F(Events, AJobReportsItsProgressOnceASecondAndThenFinishes) {
    GameEvent& flight = addFlight(4);
    flight.start();
    passSeconds(1);
    follow(flight);
    // A second start does not begin the four seconds again: one has passed, and the log goes on
    // with 3 left.
    flight.start();
    passSeconds(5);
    EXPECT_THAT(
        log, ElementsAre("start", "0% 3s", "50% 2s", "75% 1s", "100% 0s", "finishEvent", "finish"));
}

TEST_F(Events, StartFinishesWhatIsOverAndLeavesAStoryAlone) {
    GameEvent::create(EventType::quest)->start();
    EXPECT_THAT(log, IsEmpty());

    const auto elapsed = addFlight(120).shared_from_this();
    // The 120 seconds are over before the first start, which then has to finish the flight at once
    // and mark it for notice.
    runtime.clock().advance(200s);
    elapsed->start();
    EXPECT_TRUE(elapsed->finished());
    EXPECT_TRUE(elapsed->data()["notify"].isTrue());

    const auto withoutDuration = GameEvent::newWithData(json(R"({"times": {"startTime": 5}})"));
    withoutDuration->start();
    EXPECT_TRUE(withoutDuration->finished());
}

TEST_F(Events, ProgressStaysInBoundsWhenTheClockJumps) {
    GameEvent& flight = addFlight(10);
    GameEvent& instant = addFlight(0);
    // The clock now stands before the flights were made. After one more second the first has 10 +
    // 99 = 109 seconds left and the instant one 99, yet their shares stay at 0 and 100 percent.
    runtime.clock().advance(-Millis(100s));
    flight.start();
    instant.start();
    follow(flight);
    follow(instant);
    passSeconds(1);
    EXPECT_THAT(log, ElementsAre("0% 109s", "100% 99s"));

    log.clear();
    runtime.clock().advance(500s);
    passSeconds(1);
    EXPECT_EQ(log.front(), "100% 0s");
}

TEST_F(Events, AFollowerGetsOneDueSubEventATickAndTheRestAtTheEnd) {
    GameEvent& flight = addFlight(4, withAlarms);
    flight.start();
    follow(flight);
    passSeconds(4);
    // Both alarms are set to 3, but a tick hands over one sub-event, so "second" waits for the
    // next. "last" has no alarm and comes only at the end, before the flight finishes.
    EXPECT_THAT(log, ElementsAre("25% 3s", "first", "50% 2s", "second", "75% 1s", "100% 0s", "last",
                                 "finishEvent", "finish"));
}

TEST_F(Events, OnceItsFollowerIsGoneAnAlarmOnlyNotifiesTheMenu) {
    const auto flight = addFlight(5, withAlarms).shared_from_this();
    flight->start();
    follow(*flight);
    // From here on no callback may run, so neither a percentage nor "finish" is in the log; the
    // two alarms leave one "notify" each.
    screen.endLifetime();
    passSeconds(5);
    EXPECT_THAT(log, ElementsAre("notify", "notify", "finishEvent"));
    EXPECT_EQ(flight->checkResultEvents().size(), 3u);
}

TEST_F(Events, AFollowerMayEndTheEventInTheMiddleOfItsLastTick) {
    GameEvent& deleted = addFlight(1);
    GameEvent& hurried = addFlight(1);
    deleted.start();
    hurried.start();
    // Both callbacks end their own event while it is still reporting. The single "finishEvent"
    // belongs to the one that finishes; the deleted one must not finish as well.
    deleted.follow(screen, {.progress = [&](EventProgress) { deleted.deleteEventAndSave(); }});
    hurried.follow(screen, {.progress = [&](EventProgress) { hurried.finish(); }});
    passSeconds(2);
    EXPECT_THAT(log, ElementsAre("finishEvent"));
    EXPECT_THAT(eventList, IsEmpty());
}

TEST_F(Events, ASaveForgetsTheCircumstancesButNotTheirMatch) {
    const auto event = GameEvent::newWithData(
        json(R"({"t": "battle", "circs": {"a": 1}, "initParams": {"circs": {"a": 1}}})"));
    // The outer circumstances are dropped, while the equal ones within `initParams` stay.
    EXPECT_EQ(event->dataForSave(),
              json(R"({"t": "battle", "finished": false, "initParams": {"circs": {"a": 1}}})"));
    EXPECT_FALSE(event->data().has("circs"));
    EXPECT_TRUE(GameEvent::newWithData(json(R"({"finished": true})"))->finished());
}

TEST_F(Events, ObjectsFindTheirOwnJobs) {
    board();
    const auto soldier = build("soldiers", {.id = "3"});
    eventList = {GameEvent::createJob(EventType::upgrade, ship->jumper(), 9, {}),
                 GameEvent::createJob(EventType::repairConverter, *soldier, 9, {})};
    // The copy made from the save finds the job too, so the match cannot rest on the object's
    // address.
    EXPECT_EQ(reloaded(soldier)->checkActiveEvents().repairConverterEvent, eventList[1]);
    EXPECT_FALSE(soldier->checkActiveEvents().upgradeEvent);
    EXPECT_FALSE(ship->checkActiveEvents().upgradeEvent) << "the jumper does not count";

    eventList.push_back(GameEvent::createJob(EventType::upgrade, *ship->weaponStandart(), 9, {}));
    // A job on the ship's weapon counts as the ship's own, unlike the jumper's.
    EXPECT_EQ(reloaded(ship, "ships")->checkActiveEvents().upgradeEvent, eventList[2]);
}

} // namespace
} // namespace orbivane
