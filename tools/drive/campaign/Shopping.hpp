/// What the campaign player buys, and when: stores, droids, suits and ships.
#pragma once

#include "drive/campaign/Player.hpp"

namespace orbivane::drive::campaign {

/// Each errand begins and ends on the map, and answers whether there was anything to do.
class Shopping {
public:
    explicit Shopping(Player& player) : _player(player) {}

    bool openPresent();
    /// Buys one pack of a main resource, if the minerals reach.
    bool buyPack(ResourceType resource);
    /// Turns metals that would overflow the hold into minerals.
    bool sellSpareMetals();
    /// Buys the next thing on the list, or the metals that it still takes.
    bool buyNextWish();

    /// Whether a spacesuit or a worker is missing.
    static bool lacksCrew();
    /// Whether anything on the list is still to be had.
    bool hasWish() const;

private:
    void buy(const std::string& category, const std::string& entry);
    bool buyPackNamed(const std::string& id);

    Player& _player;
};

} // namespace orbivane::drive::campaign
