#include "GameViews/Space/PlanetSystemPlanetView.hpp"

#include "GameViews/Space/MapLayer.hpp"
#include "Utils/graphics/Shaders.hpp"

namespace orbivane::space {
namespace {

/// The globe's square leaves room round the disc for air and clouds.
constexpr float squareToDisc = 1.349f;
constexpr float axialTilt = -30;
/// Lit from further to the side, most of a globe would lie in night.
constexpr float lowestSun = 0.24f;
constexpr float growthInOrbit = 500;
/// The ground and the bright part of the air round it, as a share of the diameter.
constexpr float touchedDiscToDiameter = 0.55f;

constexpr int craftFrames = 5;
constexpr Millis craftFrameTime = 750ms;
constexpr float craftWidthToDiameter = 1.8f;
constexpr float craftWidthInOrbit = 400;

std::string craftFrame(int index) {
    return "GameResources/planets/12_texture_mini_" + std::to_string(index) + "@2x.png";
}

/// A globe is touched where it shows, and hides what lies under it there. Its square reaches far
/// past the disc, and a planet seen from its orbit is drawn above the bodies beside it, which its
/// square would otherwise take; its effect alone would not say where it is solid.
class Globe final : public Rectangle {
public:
    Globe(const Rectangle::Options& options, float discRadius)
        : Rectangle(options), _discRadius(discRadius) {}

    bool covers(Vec2 point) const override { return point.length() <= _discRadius; }
    float opacityAt(Vec2 point) const override { return covers(point) ? 1 : 0; }

private:
    float _discRadius;
};

} // namespace

PlanetSystemPlanetView::PlanetSystemPlanetView(const Planet& planet,
                                               std::shared_ptr<const PlanetType> type)
    : _type(std::move(type)), _visuals(_type->visualParams()), _diameter(planet.coordinates().d) {
    const float diameter = _diameter;
    if (isStation(planet)) {
        _closeUpScale = craftWidthInOrbit / (craftWidthToDiameter * diameter);
        addCraft(diameter);
        return;
    }
    _closeUpScale = (diameter + growthInOrbit) / diameter;
    const float side = diameter * squareToDisc;
    _globe = &add<Globe>(Rectangle::Options{.width = side, .height = side},
                         touchedDiscToDiameter * diameter);
    _globe->isRound = true;
    _globe->rotation = axialTilt;
    _visuals.lightDirection = std::max(_visuals.lightDirection, lowestSun);
    changeTextureToMini(true);
}

void PlanetSystemPlanetView::addCraft(float diameter) {
    auto& craft = add<Image>({.path = craftFrame(0), .width = craftWidthToDiameter * diameter});
    craft.every(craftFrameTime, [&craft, index = 0]() mutable {
        index = (index + 1) % craftFrames;
        craft.setImage(craftFrame(index));
    });
}

float PlanetSystemPlanetView::solidRadius() const {
    if (_globe)
        return touchedDiscToDiameter * _diameter;
    // A craft is wider than high; the circle round it holds it whole.
    return craftWidthToDiameter * _diameter / 2;
}

void PlanetSystemPlanetView::changeTextureToMini(bool toMini) {
    if (!_globe)
        return;
    const auto params = _visuals.asList();
    graphics::applyPlanet(*_globe, toMini ? _type->textureBg_mini() : _type->textureBg(),
                          {params.begin(), params.end()},
                          colorOf(_type->cloudColors().value_or(ColorFractions{1, 1, 1})));
}

} // namespace orbivane::space
