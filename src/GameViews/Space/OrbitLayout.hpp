/// Where the other bodies of a planet system stand across the screen while one of them is seen
/// close from its orbit, large at the right: clear of its globe, of the side menu and of one
/// another, in their order from the sun.
#pragma once

#include "Utils/ui/Parent.hpp"

#include <map>
#include <string>
#include <vector>

namespace orbivane::space {

/// What a body shows that must stay in sight: across, from its middle; down, on the screen.
struct Reach {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// A body beside the orbited planet: how far from the sun it stands in the data, the height of its
/// middle on the screen, its ring and its names, and how far round its middle its globe hides what
/// lies under it.
struct BodyBeside {
    std::string id;
    float fromSun = 0;
    float middle = 0;
    Reach ring;
    Reach names;
    float globe = 0;
};

/// The orbited planet's globe, by where it hides what lies under it.
struct Disc {
    Vec2 middle;
    float radius = 0;
};

/// The screen's x of each body's middle, by its id. The bodies are drawn towards the sun by
/// `spread` where they fit so, and by more, or moved apart, only as far as it takes; where nothing
/// is enough, the globe is the one kept clear, since it is what the player looks at.
std::map<std::string, float> placesBesideOrbit(std::vector<BodyBeside> bodies, float spread,
                                               const Disc& globe);

} // namespace orbivane::space
