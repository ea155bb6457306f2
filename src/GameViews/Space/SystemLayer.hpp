/// A sun and its planets, the flight to one of them, and that planet seen close from its orbit.
#pragma once

#include "GameViews/Space/MapLayer.hpp"

#include <map>

namespace orbivane::space {

class PlanetSystemPlanetView;

/// Its bodies are named "planet1", "planet2" and so on.
class SystemLayer : public MapLayer {
public:
    SystemLayer(SpaceSceneModel& model, MapHud& hud);

    /// Draws the current planet large at the right edge, unless one is there already.
    void showOrbit();
    bool showsOrbit() const { return _orbited != nullptr; }
    /// Goes down to the current planet at once, without asking for the landing crew.
    void land();

    void showFlightStart(const SpacePosition& target) override;
    void showFlightFinish() override;

private:
    struct Marker {
        std::shared_ptr<Planet> planet;
        Group* group;
        PlanetSystemPlanetView* sprite;
        Group* labels;
    };

    void addSky();
    void addMarker(const std::shared_ptr<Planet>& planet);
    /// Null for a body that is not on the map.
    const Marker* markerOf(const std::optional<std::string>& planetId) const;
    /// Moves a body and scales its picture, in place of whatever it was doing.
    static void glide(const Marker& marker, Vec2 to, float scale, Millis time, Easing easing);

    /// Lays the other bodies out round the planet that is drawn large.
    void spreadBesideOrbit();
    Vec2 placeInOrbit(const Marker& marker) const;

    void tap(const Marker& marker);
    void showPlanetInfoWindow(const Marker& marker);
    void showSpaceBodyInfoWindow(const Marker& marker);
    void descend(const Marker& marker, SpaceSceneModel::Crew crew = SpaceSceneModel::Crew::needed);
    void arrive(const Marker& marker);

    Group* _tracks = nullptr;
    Group* _field = nullptr;
    Rectangle* _tunnel = nullptr;
    std::map<std::string, Marker> _markers;
    // At most one of these is set
    const Marker* _orbited = nullptr;
    const Marker* _flightTarget = nullptr;
    /// Where the other bodies stand across, by their ids, while one is orbited.
    std::map<std::string, float> _acrossInOrbit;
};

} // namespace orbivane::space
