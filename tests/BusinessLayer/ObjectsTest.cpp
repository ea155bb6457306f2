/*
 * Implements the game side that the objects under test call back into: a purse, timers, events and
 * a log, all held in plain members that tests set and read. Objects reach it through the
 * `ObjectHost` interface, while tests call `board` first when they need a ship and `passSeconds`
 * to move time.
 */
#include "BusinessLayer/ObjectsTest.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "support/TestDirectories.hpp"

#include <fstream>
#include <sstream>

// GoogleTest finds `PrintTo` through the namespace of its argument, so this one has to live in
// `engine`.
void engine::PrintTo(const Record& record, std::ostream* out) {
    *out << record.toJson();
}

namespace orbivane {

void PrintTo(const Value& value, std::ostream* out) {
    *out << value.toRecord().toJson();
}

void PrintTo(const Resource& resource, std::ostream* out) {
    *out << resource.name() << " " << resource.value().text();
}

Record json(std::string_view text) {
    // Text that does not parse throws here, so a typing error in a test's JSON cannot pass as an
    // empty record.
    return Record::parse(text).value();
}

Record sourceJson(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(testing_support::sourceDirectory() + "/" + path).rdbuf();
    return Record::parse(text.str()).value_or(Record());
}

ObjectsTest::ObjectsTest() : catalogue(sourceJson("tests/BusinessLayer/fixtures/catalogue.json")) {}

void ObjectsTest::board() {
    ship = objects.gameShip(json(R"({"id": "1", "params": {"capacity": {"modules": {
        "apartments": {"params": {"capacity": {"persons": [{"id": "1"}]}}}}}}})"));
}

void ObjectsTest::passSeconds(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        runtime.clock().advance(1s);
        // Runs over a copy, because a tick may register another timer and so reallocate `_ticks`
        // during the loop.
        for (const Callback& tick : std::vector(_ticks))
            tick();
    }
}

std::optional<double> ObjectsTest::mainResourceAmount(ResourceType type) {
    return onHand.contains(type) ? std::optional(onHand[type]) : std::nullopt;
}

void ObjectsTest::changeMainResources(const Resources& amounts, bool isShop) {
    for (const Resource& amount : amounts) {
        // Amounts are signed and the sum is not held at 0. A type without an entry in `onHand`
        // throws.
        onHand.at(amount.type()) += amount.getValue();
        shopIncome += isShop ? amount.getValue() : 0;
    }
}

Resources ObjectsTest::earnShownLater(const Resources& amounts) {
    // The amounts are credited at once, as shop income; just the showing is left for later.
    changeMainResources(amounts, true);
    return amounts;
}

void ObjectsTest::showOnPanel(const Resources& added) {
    for (const Resource& gain : added)
        refreshed.push_back(gain.type());
}

void ObjectsTest::addToEventTimers(Owner& owner, Callback tick) {
    _ticks.emplace_back(owner.whileAlive(std::move(tick)));
}

void ObjectsTest::startTrackedTimer(Owner& owner, Millis period, Callback tick) {
    owner.every(period, std::move(tick));
}

void ObjectsTest::performLater(Millis delay, Callback action) {
    _game.after(delay, std::move(action));
}

void ObjectsTest::finishEvent(const std::shared_ptr<GameEvent>& event) {
    log.emplace_back("finishEvent");
    event->setFinished();
    std::erase(eventList, event);
}

void ObjectsTest::deleteEventAndSave(const std::shared_ptr<GameEvent>& event) {
    // Unlike `finishEvent`, this neither marks the event as finished nor writes to `log`.
    std::erase(eventList, event);
}

void ObjectsTest::showResourceResult(const std::string& title, const Resources& resources) {
    log.push_back(title + testing::PrintToString(resources));
}

} // namespace orbivane
