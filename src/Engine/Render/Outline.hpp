/// Turns outlines into triangles whose edges fade out over one pixel, so that they look smooth.
#pragma once

#include "Engine/Render/Painter.hpp"

namespace engine::outline {

using Points = std::vector<Vec2>;

/// Clockwise, with as many points as the painter's magnification calls for.
Points roundedBox(const Painter& painter, const Bounds& box, float radius);

/// Fills a convex outline; `vertexAt` gives the colour and texture coordinates of a point.
void fill(Painter& painter, const Fill& fill, const Points& outline,
          const std::function<MeshVertex(Vec2)>& vertexAt);

void stroke(Painter& painter, const Points& outline, bool isClosed, float width, Color color);

} // namespace engine::outline
