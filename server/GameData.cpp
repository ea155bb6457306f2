/*
 * Takes a ship list and two unit lists out of a request body, and merges given records into held
 * ones. gameDataOf refuses a body where one of the three is no list; mergedGameData picks one ship
 * list whole and joins the unit lists.
 */
#include "server/GameData.hpp"

#include "Engine/Core/Numbers.hpp"
#include "server/Requests.hpp"

#include <fmt/core.h>
#include <unordered_set>

namespace orbivane::accounts {
namespace {

using engine::Record;

constexpr int badRequest = 400;

constexpr const char* shipKey = "sh";
constexpr const char* unitKeys[] = {"so", "sp"};

double shipNumber(const Record& gameData) {
    // Text that gives no number counts as 0.
    return engine::parseNumber(gameData[shipKey].at(0).toText().value_or("")).value_or(0);
}

// Held units stay as they are, in front. With uniq 1 and 2 held and 2, 3, 3 given, the result is
// 1, 2, 3.
Record unitsOf(const Record& held, const Record& given) {
    Record units = held.isList() ? held : Record::list();
    // By their JSON, which keeps "2" apart from 2 as the records do.
    std::unordered_set<std::string> known;
    for (const Record& unit : units.elements())
        known.insert(unit["uniq"].toJson());
    for (const Record& unit : given.elements())
        if (known.insert(unit["uniq"].toJson()).second)
            units.push(unit);
    return units;
}

} // namespace

Record gameDataOf(const Record& body) {
    const Record& given = body["gameData"];
    Record kept;
    for (const char* key : {shipKey, unitKeys[0], unitKeys[1]}) {
        if (!given[key].isList())
            throw Refusal{badRequest, fmt::format("gameData.{} must be a list", key)};
        kept.set(key, given[key]);
    }
    return kept;
}

Record mergedGameData(const Record& held, const Record& given) {
    // On equal numbers the given ship list is taken.
    Record merged = Record::map(
        {{shipKey, shipNumber(held) > shipNumber(given) ? held[shipKey] : given[shipKey]}});
    for (const char* key : unitKeys)
        merged.set(key, unitsOf(held[key], given[key]));
    return merged;
}

} // namespace orbivane::accounts
