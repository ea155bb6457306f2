/// What an account keeps of a game: the ship's model and the immortal units.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ObjectData.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

struct AccountGameData {
    std::optional<std::string> shipId = {};
    /// Each with its `id`, `classKey` and `uniqId`.
    std::vector<ObjectData> units = {};

    static AccountGameData of(const GameShip& ship);

    /// The record comes from outside, so only immortal units are taken, each identity once.
    static AccountGameData fromRecord(const Record& record);
    Record toRecord() const;
};

} // namespace orbivane
