/// The figures that the shop quotes about a unit or a ship, each with its icon.
#pragma once

#include "BusinessLayer/Forward.hpp"

#include <string>
#include <vector>

namespace orbivane::shop {

struct Fact {
    /// A picture of the folder "interface".
    std::string icon = {};
    std::string value = {};

    bool operator==(const Fact&) const = default;
};

/// As it would leave the hold, with a row for a further weapon after that of its damage.
std::vector<Fact> unitFacts(GameUnit& unit);

/// All but `generate`, which is the ship's own, are what the last upgrade reaches.
struct ShipFacts {
    std::vector<Fact> capacity = {};
    Fact gun = {};
    bool firesRockets = false;
    Fact armor = {};
    Fact generate = {};
};

ShipFacts shipFacts(const ShipObject& ship);

} // namespace orbivane::shop
