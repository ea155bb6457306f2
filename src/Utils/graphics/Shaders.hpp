/// The fragment effects that draw space: planets, suns, clouds, star streaks and the jump tunnel.
///
/// Each function fills a shape with its effect, defining the effect on first use, and answers it so
/// that a parameter can be set or animated later.
#pragma once

#include "Engine/Display/Shapes.hpp"

namespace orbivane::graphics {

/// A planet type's look, each from 0 to 1: cloud density, shine (unused), light direction (0 left,
/// 1 right), turning speed (0.5 still), cloud speed (0.5 still on a planet), cloud height and cloud
/// alpha.
using PlanetParams = std::vector<float>;

/// The opaque star field that drifts past a descending shuttle.
engine::Effect& applyLandingStars(engine::Shape& shape);

/// Stars streaming from the centre, over a veil. Parameter "speed", 0 to 1, lengthens the streaks.
engine::Effect& applyStarTunnel(engine::Shape& shape, float speed = 0);

/// The tunnel of a jump, made from the tileable noise that the shape shows; for `Blend::screen`.
/// Parameters "color1", "color2" and "speed", which fades it in from black at 0.
engine::Effect& applyHyperspace(engine::Shape& shape, engine::Color color1 = {1, 0, 0},
                                engine::Color color2 = {1, 1, 0}, float speed = 1);

/// Clouds that drift over what lies below.
engine::Effect& applyClouds(engine::Shape& shape, const PlanetParams& params,
                            engine::Color cloudColor = {});

/// A turning sphere wrapped in the picture `surface`. Its disc takes 1 / 1.349 of the square shape;
/// the rest is for air and clouds.
engine::Effect& applyPlanet(engine::Shape& shape, const std::string& surface,
                            const PlanetParams& params, engine::Color cloudColor = {});

/// A sun whose disc takes about a third of the shape's height and whose glow takes the rest.
/// Parameters "mainColor" and "secondaryColor".
engine::Effect& applySun(engine::Shape& shape, engine::Color mainColor = {1, 1, 0},
                         engine::Color secondaryColor = {1, 0, 0});

/// Darkens square blocks of a shape, ever more of them as its "value" falls from 1 to 0.
engine::Effect& applyPixelization(engine::Shape& shape, float blocks);

} // namespace orbivane::graphics
