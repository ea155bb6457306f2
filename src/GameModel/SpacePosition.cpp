/*
 * Turns a position into a keyed `Record` and back, and matches it against a fixed table of places.
 * A trip is worked out in record form: the position is written out, the body's keys are merged in,
 * and the result is read back by the same rules as a save.
 */
#include "GameModel/SpacePosition.hpp"

#include <algorithm>

namespace orbivane {
namespace {

constexpr std::string_view none = "-1";

std::optional<std::string> idOf(const Record& value) {
    const auto id = value.toText();
    return id == none ? std::nullopt : id;
}

// A boolean stands for itself; any other value counts as set unless it is missing or "-1", so even
// the text "0" gives true.
bool flagOf(const Record& value) {
    return value.isBool() ? value.isTrue() : idOf(value).has_value();
}

struct GuardedOre {
    std::string_view planetSystemId;
    std::string_view planetId;
    /// Empty for every site of the planet.
    std::string_view holeId = {};
};

constexpr GuardedOre guardedOre[] = {
    {"2", "1"}, {"5", "2"}, {"5", "3"}, {"9", "2"}, {"11", "1"}, {"11", "4", "2"}, {"11", "4", "3"},
};

} // namespace

SpacePosition SpacePosition::fromRecord(const Record& record) {
    return {.planetSystemId = idOf(record["planetSystemId"]),
            .planetId = idOf(record["planetId"]),
            .holeIds = flagOf(record["holeIds"]),
            .holeId = idOf(record["holeId"])};
}

Record SpacePosition::toRecord() const {
    return Record::map({{"planetSystemId", planetSystemId},
                        {"planetId", planetId},
                        {"holeIds", holeIds ? Record(true) : Record()},
                        {"holeId", holeId}});
}

SpacePosition SpacePosition::movedBy(const Record& locationKeys) const {
    return fromRecord(toRecord().merge(locationKeys));
}

// System "11", planet "4" matches at holes "2" and "3" only, while system "2", planet "1" matches
// at any hole or none.
bool isPlanetWithBattleAndRunner(const SpacePosition& place) {
    return std::ranges::any_of(guardedOre, [&place](const GuardedOre& ore) {
        return place.planetSystemId == ore.planetSystemId && place.planetId == ore.planetId &&
               (ore.holeId.empty() || place.holeId == ore.holeId);
    });
}

} // namespace orbivane
