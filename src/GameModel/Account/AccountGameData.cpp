/*
 * Converts between a ship, the units an account keeps, and the record that is stored. Both
 * directions walk the same `unitLists` table, so a new class of units needs only a new row there.
 */
#include "GameModel/Account/AccountGameData.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/ImmortalUnits.hpp"

#include <algorithm>

namespace orbivane {
namespace {

/// The record's keys, each with the class of its units.
constexpr std::pair<std::string_view, std::string_view> unitLists[] = {{"so", "soldiers"},
                                                                       {"sp", "spacesuits"}};

} // namespace

AccountGameData AccountGameData::of(const GameShip& ship) {
    return {ship.id(), immortalUnitsOf(ship)};
}

AccountGameData AccountGameData::fromRecord(const Record& record) {
    // The ship's id is stored as a list of one, or an empty list when there is none.
    AccountGameData data{.shipId = record["sh"].at(0).toText()};
    for (const auto& [key, classKey] : unitLists)
        for (const Record& entry : record[key].elements()) {
            const std::string id = entry["id"].toText().value_or("");
            const std::string uniq = entry["uniq"].toText().value_or("");
            // Looks through the units of both lists, so an identity found under "so" is not taken
            // again under "sp". The first one wins.
            const bool isListed = std::ranges::count(data.units, uniq, &ObjectData::uniqId) > 0;
            if (isUnitImmortal(classKey, id) && !uniq.empty() && !isListed)
                data.units.push_back({.id = id, .classKey = std::string(classKey), .uniqId = uniq});
        }
    return data;
}

Record AccountGameData::toRecord() const {
    Record record = Record::map({{"sh", shipId ? Record::list({*shipId}) : Record::list()}});
    for (const auto& [key, classKey] : unitLists) {
        // Each key is written even when its class has no units, and units of other classes are
        // left out.
        Record& list = record.edit(key) = Record::list();
        for (const ObjectData& unit : units)
            if (unit.classKey == classKey)
                list.push(Record::map({{"id", unit.id}, {"uniq", unit.uniqId}}));
    }
    return record;
}

} // namespace orbivane
