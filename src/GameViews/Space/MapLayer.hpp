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
