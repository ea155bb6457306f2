/// Which place of the planet system the campaign player goes to next.
#pragma once

#include "drive/campaign/Player.hpp"

namespace orbivane::drive::campaign {

struct Destination {
    enum class Kind { station, pomp, hole, ore };

    Kind kind = Kind::station;
    std::string planetId = {};
    /// Empty for a station.
    std::string siteId = {};

    /// As "system/body/site".
    std::string name() const;
};

class Itinerary {
public:
    /// None when the system is done with, as far as this ship can go. Earth is left for last.
    std::optional<Destination> next(bool avoidsBattles) const;

    /// Whether a planet is closed to the ship for its weather alone.
    static bool needsBetterShip();
    static Destination earth();
    static bool isEarthOpen();

    /// A place is visited once, and again after each of a few defeats there.
    void noteVisit(const Destination& place);
    void noteDefeat();

private:
    bool isWorthVisit(const Destination& place) const;

    struct History {
        int visits = 0;
        int defeats = 0;
    };
    std::map<std::string, History> _history;
    std::string _lastVisited;
};

} // namespace orbivane::drive::campaign
