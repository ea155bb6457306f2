/// What the campaign player does next on the map: keep the ship fit, grow stronger, and go on.
#pragma once

#include "drive/campaign/Itinerary.hpp"
#include "drive/campaign/Shopping.hpp"
#include "drive/campaign/Workshop.hpp"

namespace orbivane::drive::campaign {

class Voyage {
public:
    explicit Voyage(Player& player) : _player(player), _shopping(player), _workshop(player) {}

    void takeStep();

private:
    // These answer whether they did anything
    bool runErrand();
    bool prepareFor(const Destination& place);
    bool prepareToFly(double energy);
    /// Buys or waits for what is short.
    bool provide(ResourceType resource, double amount);

    void visit(const Destination& place);
    void headForEarth();
    /// Lets the converter, the presents and the generator work.
    void saveUp(const std::string& what);

    Player& _player;
    Shopping _shopping;
    Workshop _workshop;
    Itinerary _itinerary;
    int _defeatsNoted = 0;
};

} // namespace orbivane::drive::campaign
