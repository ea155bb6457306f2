/// The star map, which can be dragged about, and the jump from one of its systems to another.
#pragma once

#include "GameViews/Space/MapLayer.hpp"

namespace orbivane::ui {
class ScrollContainer;
}

namespace orbivane::space {

/// Its stars are named "star1" to "star12".
class GalaxyLayer : public MapLayer {
public:
    GalaxyLayer(SpaceSceneModel& model, MapHud& hud);

    void showFlightStart(const SpacePosition& target) override;
    void showFlightProgress(int leftSeconds) override;
    void showFlightFinish() override;

private:
    struct Star {
        std::shared_ptr<PlanetSystem> system;
        Group* marker; ///< Holds the sprite, among the lights of all the stars.
        Group* sprite;
        Group* labels; ///< At the marker's place, above the lights of all the stars.
    };

    void addStars();
    Star addStar(const std::shared_ptr<PlanetSystem>& system, bool isRecommended, Group& lights,
                 Group& allLabels);
    void addScrolling();
    /// Where a star stands on the map, by its height in the data.
    float starHeight(float height) const;
    /// The shift of the map that shows every star and name between the panels and the bar; none
    /// when they do not fit there.
    std::optional<Vec2> shiftShowingAll() const;
    /// That, or else the least shift that takes this star out from under the panels and the bar.
    Vec2 scrollRevealing(const Star& star) const;

    void select(const Star& star);
    void showPlanetSystemInfoWindow(const std::shared_ptr<PlanetSystem>& system);
    void showTargetStar(const Star& target);

    Group* _map = nullptr;
    ui::ScrollContainer* _container = nullptr;
    Image* _nebula = nullptr;
    Image* _spiral = nullptr;
    Image* _aim = nullptr;
    Image* _hyperSpace = nullptr;
    std::map<std::string, Star> _stars;
    /// Null until a jump is shown.
    const Star* _flyToObj = nullptr;
    /// The heights of the data, drawn together into the part of the screen that the panels leave.
    HeightFit _heights;
    /// From the highest ring to the lowest name, on the map.
    std::optional<Bounds> _reach;
};

} // namespace orbivane::space
