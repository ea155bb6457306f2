/// The campaign player's work aboard: repairs, the hull's upgrades, and the converter.
#pragma once

#include "drive/campaign/Player.hpp"

#include <set>

namespace orbivane::drive::campaign {

/// Each errand begins on the map, and answers whether there was anything to do.
class Workshop {
public:
    explicit Workshop(Player& player) : _player(player) {}

    /// What mending the hull and everybody aboard would cost.
    static Resources repairPrice();
    void repairAll();
    void repairHull();
    bool upgradeHull();

    /// Opens containers, takes trophies apart, thaws capsules and collects the results.
    bool convert();
    bool installComponent();

    /// Whether a container could be opened, given the energy.
    static bool hasContainerWaiting();

private:
    void pressInShipWindow(const std::string& control);
    void goThroughDoor(const std::string& door);

    Player& _player;
    /// Each component is offered to each kind of unit once.
    std::set<std::pair<std::string, std::string>> _triedFittings;
};

} // namespace orbivane::drive::campaign
