/// The base of the three pictures of the map: the galaxy, a planet system and a planet's surface.
#pragma once

#include "GameViews/Space/MapHud.hpp"
#include "GameViews/Space/SpaceSceneModel.hpp"

namespace orbivane::space {

class MapLayer : public Group {
public:
    MapLayer(SpaceSceneModel& model, MapHud& hud) : _model(model), _hud(hud) {}

    // A layer that cannot show a flight lets it arrive without ceremony
    virtual void showFlightStart(const SpacePosition&) {}
    virtual void showFlightProgress(int) {}
    virtual void showFlightFinish() { _model.updateViews(); }

protected:
    SpaceSceneModel& _model;
    MapHud& _hud;
};

/// The part of the screen that the panels leave to the map: below the resource panel, and above
/// the highest that a bar and its description reach, so that neither ever hides a body, its ring
/// or its name.
inline constexpr float mapTop = 105;
inline constexpr float mapBottom = gameui::barsTop - 6;

/// Something on the map, by the height of its middle on the screen, and how far it reaches above
/// and below that: a ring, a name.
struct MapReach {
    float middle = 0;
    float above = 0;
    float below = 0;
};

/// Heights drawn together, keeping their order, so that what was laid out for the whole screen
/// fits into the part that the panels leave free.
struct HeightFit {
    float lowest = 0;
    float scale = 1;
    float shift = 0;

    float apply(float height) const { return shift + (height - lowest) * scale; }
};

/// Leaves them as they are where they fit between `mapTop` and `mapBottom`; otherwise draws them
/// together as little as it can and puts the highest reach at `mapTop`.
HeightFit fitHeights(const std::vector<MapReach>& things);

/// "nebula" and ".jpg" give "GameResources/interface/galaxy/nebula@2x.jpg".
std::string galaxyImage(std::string_view name, std::string_view extension = ".png");
Color colorOf(const ColorFractions& fractions);

/// A picture round the group's origin that always covers `overscan` times the visible screen.
Image& addBackdrop(Group& group, const std::string& path, float overscan, Blend blend = {});
/// Lets the group sway by a few points for ever, as if seen from a ship that is never quite still.
void startDrift(Group& group);
/// A name that fades in.
Node& addMapLabel(Group& group, const std::string& text, float y, float size, Color color);

} // namespace orbivane::space
