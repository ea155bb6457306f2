/// Shows an object the way it asks to be shown: as an idling rig, or else as an image.
#pragma once

#include "BusinessLayer/ViewParams.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

/// A rig stands with its feet on `position`; an image is centred there, plus its own offset.
/// Either shows a thing, which announcements keep clear of.
Node& createObjectPicture(Group& group, const ObjectPicture& picture, Vec2 position = {});

/// Scales a node down, never up, and centres it in a box of its parent.
void fitInto(Node& node, const Bounds& box);

} // namespace orbivane::gameui
