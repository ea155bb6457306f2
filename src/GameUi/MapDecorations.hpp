/// The selection ring of the space map, and the clouds over a planet's surface.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Utils/Constants.hpp"
#include "Utils/graphics/Shaders.hpp"

namespace orbivane::gameui {

struct SelectionRingOptions {
    engine::Group& group;
    float x = centerX;
    float y = centerY;
    float r = 128; ///< The ring's whole width; at least 96.
    float alpha = 1;
    engine::Blend blend = {};
};

/// Two rings that turn against each other until the answered group is removed.
engine::Group& circleSelect(const SelectionRingOptions& options);

/// Drifting clouds over the whole visible screen.
engine::Rectangle& createCloud(engine::Group& group, const graphics::PlanetParams& params = {},
                               Color cloudColor = {});

} // namespace orbivane::gameui
