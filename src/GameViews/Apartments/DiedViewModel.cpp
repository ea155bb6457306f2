/*
 * Applies a death to the shared game model and puts the hero's lifetime into words. Both tasks
 * cope with a missing hero.
 */
#include "GameViews/Apartments/DiedViewModel.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::apartments {
namespace {

constexpr long minute = 60;
constexpr long hour = 60 * minute;
constexpr long day = 24 * hour;
/// Minutes are counted for as long as two digits hold them.
constexpr long hoursShownFrom = 100 * minute;

} // namespace

// Life drops to 0 last, so whatever that sets off finds the death counted and the ship already
// moved. The ship is moved even without a hero.
void DiedViewModel::recordDeath() {
    const auto hero = GameModel::instance().hero();
    if (hero)
        hero->incCurrentValueForOption(1, missions::diedCap);
    cleanUnits();
    if (hero)
        hero->setCurrentValueForOption(0, features::life);
}

void DiedViewModel::cleanUnits() {
    GameModel& model = GameModel::instance();
    // Assigning a new value resets the other fields of space to their defaults; only the planet
    // system's id is carried over.
    model.events.space = {.planetSystemId = model.events.space.planetSystemId};
    model.updateGalaxy();
}

std::string DiedViewModel::getLifeTime() const {
    const auto hero = GameModel::instance().hero();
    if (!hero)
        return {};
    const auto lived = static_cast<long>(hero->currentValue(features::lifeTime));

    std::string text;
    // The closure keeps its own remainder, which shrinks with each call, so units must be counted
    // from the largest to the smallest.
    auto count = [&text, left = lived](long unit, const char* unitKey) mutable {
        const long units = left / unit;
        left %= unit;
        text += text.empty() ? "" : " ";
        text += (units < 10 ? "0" : "") + std::to_string(units) + " " + LOC(unitKey);
    };
    if (lived >= day)
        count(day, "main.time.days");
    // 5999 seconds read as 99 minutes and 59 seconds, while 6000 read as 1 hour, 40 minutes and 0
    // seconds. A day is longer than this limit, so hours appear whenever days do.
    if (lived >= hoursShownFrom)
        count(hour, "main.time.hour");
    count(minute, "main.time.min");
    count(1, "main.time.sec");
    return text;
}

} // namespace orbivane::apartments
