/// A planet's ground under drifting clouds, with its open sites and the probes sent to them.
#pragma once

#include "GameViews/Space/MapLayer.hpp"

namespace orbivane::ui {
class Button;
}

namespace orbivane::space {

/// Its holes are named "site1", "site2" and so on, its pomps "pomp1" and so on.
class SurfaceLayer : public MapLayer {
public:
    SurfaceLayer(SpaceSceneModel& model, MapHud& hud);

private:
    using HolePointer = std::shared_ptr<Hole>;

    void addClouds(const PlanetType& type);
    void addPomp(const std::shared_ptr<Pomp>& pomp);
    /// Replaces the marker that the hole may have.
    void markHole(const HolePointer& hole);

    void showHoleInfoWindow(const HolePointer& hole);
    void showProbeBar(const HolePointer& hole, const std::string& text, Color color);
    void showLandingBar(const HolePointer& hole);
    void launchProbe(const HolePointer& hole);
    void probeEnded(const HolePointer& hole);

    Group& _sites;
    std::map<std::string, Handle<ui::Button>> _buttons;
};

} // namespace orbivane::space
