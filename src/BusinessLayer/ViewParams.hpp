/// How an object asks to be shown in the information window, the converter and the shops.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"
#include "BusinessLayer/RigData.hpp"

#include <map>
#include <optional>
#include <string>

namespace orbivane {

struct PictureSize {
    float width = 0;
    float height = 0;
};

struct PictureOffset {
    float x = 0;
    float y = 0;
};

/// A rig when `rig` is set, otherwise the image `avatarPath`.
struct ObjectPicture {
    std::string avatarPath = {};
    PictureSize avatarSize = {};
    /// The image's size in the converter's object box.
    PictureSize avatarConvertSize = {};
    PictureOffset avatarOffset = {};
    /// Whether the converter lists the object's yield beside it.
    bool showCheckOptions = false;

    std::optional<RigData> rig = {};
    float rigScale = 1;

    /// The rig at the scale that windows show it in, times its own `rigInfoViewScale`.
    static ObjectPicture ofRig(const RigData& rig, float scale = windowRigScale);
    static constexpr float windowRigScale = 0.15f;
};

/// A picture with a text beside it. A rig shown here loops its idle animation.
struct DescriptionView {
    std::string description = {};
    ObjectPicture picture = {};
};

/// What the window explains when an option's row is tapped.
struct OptionDescription {
    std::string description = {};
    std::string avatar = {};
};

struct InfoViewParams {
    /// A text key; empty for no such button.
    std::string trashButtonTitle = {};
    bool showUpdateButton = false;
    bool showRepairButton = false;
    /// Whether tapping a row shows that option's description.
    bool customSelectOptionView = false;
    std::map<ResourceType, OptionDescription> customDescriptionViewParams = {};
    std::optional<DescriptionView> descriptionView = {};
};

} // namespace orbivane
