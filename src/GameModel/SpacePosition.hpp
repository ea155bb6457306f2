/// Where the ship is, or where a trip leads.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

struct SpacePosition {
    /// None during a jump and before the first one.
    std::optional<std::string> planetSystemId = {};
    std::optional<std::string> planetId = {};
    /// Whether the ship is down among the planet's surface sites.
    bool holeIds = false;
    /// The hole or pomp that is being visited.
    std::optional<std::string> holeId = {};

    /// A missing key and the text "-1" both mean none.
    static SpacePosition fromRecord(const Record& record);
    /// Only what is set; this is also what circumstances are matched against.
    Record toRecord() const;

    /// This position after a trip to a body, given the body's `idData`.
    SpacePosition movedBy(const Record& locationKeys) const;

    bool empty() const { return *this == SpacePosition(); }
    bool operator==(const SpacePosition&) const = default;
};

/// Whether a landing there leads to a battle and then to an ore run.
bool isPlanetWithBattleAndRunner(const SpacePosition& place);

} // namespace orbivane
