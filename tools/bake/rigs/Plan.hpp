/// A figure as its scripts describe it: everything still goes by name and may yet be overridden.
#pragma once

#include "Engine/Display/Geometry.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// What is absent is taken from the twin, or else changes nothing.
struct Placement {
    std::optional<engine::Vec2> position = {};
    std::optional<float> turn = {};
    std::optional<engine::Vec2> size = {};
};

struct BonePlan {
    std::string name = {};
    std::string place = {}; ///< The last line that spoke of it.
    std::string parent = "root";
    std::string twin = {};
    Placement placement = {};
    bool isRigid = false;
};

struct SlotPlan {
    std::string name = {};
    std::string place = {};
    std::string bone = {};
    std::string twin = {};
    /// Ids of drawings. When there are none it shows the figure's drawing of its own name.
    std::vector<std::string> pictures = {};
    std::string cssClass = {};
    std::string color = {};
    Placement placement = {};
    float alpha = 1;
    bool isAdditive = false;
    bool isOptional = false;
    bool isSoft = false;
    bool isEmpty = false;
};

struct ReachPlan {
    std::string name = {}; ///< The limb's last bone.
    std::string place = {};
    std::string target = {};
};

struct SkinPlan {
    std::string name = {};
    std::string color = {};
};

struct TrackPlan {
    std::string place = {};
    std::string target = {};
    std::string property = {};
    /// The keys as they were written; see Curve.hpp.
    std::vector<std::string> words = {};
};

struct AnimationPlan {
    std::string name = {};
    std::string place = {};
    float length = 1;
    bool isReversed = false;
    /// When set, it is that animation under another name, however that is changed later.
    std::string aliasOf = {};
    std::vector<TrackPlan> tracks = {};
};

struct Plan {
    /// Where the rig is baked to, below GameResources/ and without an extension.
    std::vector<std::string> targets = {};
    float scale = 1;
    float density = 2; ///< Pixels of the atlas to a unit of the drawing.
    std::vector<BonePlan> bones = {{.name = "root", .parent = ""}};
    std::vector<SlotPlan> slots = {};
    std::vector<ReachPlan> reaches = {};
    std::vector<SkinPlan> skins = {};
    std::vector<AnimationPlan> animations = {};
};

} // namespace bake
