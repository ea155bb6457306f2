/// A skeleton at one moment. It needs no display: the bake poses its still pictures with it too.
#pragma once

#include "Engine/Rig/Skeleton.hpp"

namespace engine::rig {

class Pose {
public:
    /// The rest pose. The skeleton must outlive it.
    explicit Pose(const Skeleton& skeleton);
    /// A moment of an animation, `progress` running from 0 to 1.
    Pose(const Skeleton& skeleton, const Animation& animation, float progress);

    // Changing it; what is read below follows only after `solve`

    void reset();
    void apply(const Animation& animation, float progress);
    void set(Property property, int target, float value);
    /// Moves every value towards the other pose's: not at all at 0, the whole way at 1.
    void blendTowards(const Pose& other, float share);
    /// Bends the limbs that reach for something and places every bone.
    void solve();

    // Reading it

    /// From a bone to the figure's coordinates.
    const Transform& boneTransform(int bone) const { return _placed[bone].transform; }
    /// From a slot's picture to the figure's coordinates.
    Transform slotTransform(int slot) const;
    float slotAlpha(int slot) const;
    /// The region that the slot shows in the plain skin; none when it is empty or transparent.
    std::optional<int> slotRegion(int slot) const;

private:
    struct SlotPose {
        float alpha = 1;
        int picture = 0;
    };
    struct PlacedBone {
        BonePose local = {}; ///< As keyed, but bent by the reaches.
        Transform transform = {};
        float alpha = 1;
    };

    void placeBonesFrom(int first);
    void bend(const Reach& reach, float hold);

    const Skeleton* _skeleton;
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
    std::vector<float> _holds;
    std::vector<PlacedBone> _placed;
};

} // namespace engine::rig
