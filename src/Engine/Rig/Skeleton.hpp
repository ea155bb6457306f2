/// A figure's bones, the slots that hang pictures on them, and the animations that move them.
///
/// Plain data, made by the bake from a body plan (see content/README.md) and read by the game.
#pragma once

#include "Engine/Display/Geometry.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace engine::rig {

/// What a track can move: six values of a bone, two of a slot, one of a reach.
enum class Property { x, y, rotation, xScale, yScale, alpha, slotAlpha, picture, hold };

/// A bone relative to its parent.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;

    /// One of the first six properties.
    float& operator[](Property property);
    Transform transform() const { return Transform::of({x, y}, rotation, {xScale, yScale}); }
};

struct Bone {
    std::string name = {};
    /// Always an earlier bone; -1 for the root.
    int parent = -1;
    BonePose rest = {};
    /// Follows its parent's stretching without being stretched, as a claw does on its rope.
    bool isRigid = false;
};

struct Slot {
    std::string name = {};
    int bone = 0;
    /// Regions of the atlas; the first shows at rest. A slot without any only marks a place.
    std::vector<int> pictures = {};
    /// From the picture to the bone.
    Transform placement = {};
    float alpha = 1;
    bool isAdditive = false;
};

/// Bends the two bones above `end` so that it lies on `target`: a foot that stays on the ground, a
/// hand that stays on its weapon. The joint bends to the side on which it is bent at rest.
struct Reach {
    int end = 0;
    int target = 0;
};

struct Skin {
    std::string name = {};
    /// For each region of the plain skin, the one that stands in for it.
    std::vector<int> regions = {};
};

/// A value at a moment. The way to it from the key before is a cubic whose speeds at both ends are
/// given as multiples of the mean speed: 1 and 1 make a straight line, 0 and 0 an S.
struct Key {
    float time = 0; ///< From 0 to 1 over the animation.
    float value = 0;
    float startSpeed = 1;
    float endSpeed = 1;
};

struct Track {
    Property property = Property::x;
    /// A bone, a slot or a reach, as the property has it.
    int target = 0;
    /// The part of a loop by which the track runs late.
    float lag = 0;
    std::vector<Key> keys = {};

    float valueAt(float progress) const;
};

struct Animation {
    std::string name = {};
    float length = 1; ///< Seconds.
    std::vector<Track> tracks = {};
};

struct Skeleton {
    /// From the units of the drawing to those of the figure's coordinates.
    float scale = 1;
    /// No pose of any animation draws outside this box.
    Bounds envelope = {};
    std::vector<Bone> bones = {};
    std::vector<Slot> slots = {}; ///< Back to front.
    std::vector<Reach> reaches = {};
    std::vector<Skin> skins = {};
    std::vector<Animation> animations = {};

    /// Throws `std::runtime_error` for a record whose parts do not fit together.
    static Skeleton fromRecord(const Record& record);
    Record toRecord() const;
};

/// The bone, slot, skin or animation of that name, or null.
template <typename List>
auto* findNamed(List& list, std::string_view name) {
    for (auto& entry : list) {
        if (entry.name == name)
            return &entry;
    }
    return static_cast<decltype(list.data())>(nullptr);
}

} // namespace engine::rig
