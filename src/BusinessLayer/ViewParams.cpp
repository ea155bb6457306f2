/*
 * Builds a rig's picture: scale 0.15 and a rigInfoViewScale of 2 give 0.3.
 */
#include "BusinessLayer/ViewParams.hpp"

namespace orbivane {

ObjectPicture ObjectPicture::ofRig(const RigData& rig, float scale) {
    return {.rig = rig, .rigScale = scale * rig.rigInfoViewScale};
}

} // namespace orbivane
