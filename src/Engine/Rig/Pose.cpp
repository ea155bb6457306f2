/*
 * Keeps two layers: the keyed values, which reset, apply, set and blendTowards change, and the
 * placed bones, which solve derives from them. Solving copies the keyed bones afresh, so that
 * bending never adds up, places them all, then bends the limbs that reach for a target. The
 * reading methods mix both layers, slot values from the first and transforms from the second, so
 * they agree only after solve.
 */
#include "Engine/Rig/Pose.hpp"

#include <algorithm>
#include <cmath>

namespace engine::rig {
namespace {

float direction(Vec2 vector) {
    return toDegrees(std::atan2(vector.y, vector.x));
}

/// Turns the short way round.
float blendAngle(float from, float to, float share) {
    // From 170 to -170 the remainder is 20, not -340, so half way is 180 and the whole way 190.
    return from + std::remainder(to - from, 360.0f) * share;
}

/// From a bone's joint to that of its child, before the bone is turned.
Vec2 span(const BonePose& bone, const BonePose& child) {
    return {child.x * bone.xScale, child.y * bone.yScale};
}

} // namespace

Pose::Pose(const Skeleton& skeleton) : _skeleton(&skeleton) {
    reset();
    solve();
}

Pose::Pose(const Skeleton& skeleton, const Animation& animation, float progress)
    : _skeleton(&skeleton) {
    reset();
    apply(animation, progress);
    solve();
}

// Values that no track keys keep what they get here, so a reused pose needs this before apply.
void Pose::reset() {
    _bones.clear();
    for (const Bone& bone : _skeleton->bones)
        _bones.push_back(bone.rest);
    _slots.clear();
    for (const Slot& slot : _skeleton->slots)
        _slots.push_back({.alpha = slot.alpha});
    _holds.assign(_skeleton->reaches.size(), 1);
}

void Pose::apply(const Animation& animation, float progress) {
    for (const Track& track : animation.tracks)
        set(track.property, track.target, track.valueAt(progress));
}

// The property decides whether the target counts slots, reaches or bones; its range is not
// checked. A picture number is rounded, so 1.6 picks 2, and -1 leaves the slot empty.
void Pose::set(Property property, int target, float value) {
    if (property == Property::slotAlpha)
        _slots[target].alpha = value;
    else if (property == Property::picture)
        _slots[target].picture = static_cast<int>(std::lround(value));
    else if (property == Property::hold)
        _holds[target] = value;
    else
        _bones[target][property] = value;
}

void Pose::blendTowards(const Pose& other, float share) {
    for (std::size_t index = 0; index < _bones.size(); ++index) {
        BonePose& bone = _bones[index];
        const BonePose& goal = other._bones[index];
        bone = {std::lerp(bone.x, goal.x, share),
                std::lerp(bone.y, goal.y, share),
                blendAngle(bone.rotation, goal.rotation, share),
                std::lerp(bone.xScale, goal.xScale, share),
                std::lerp(bone.yScale, goal.yScale, share),
                std::lerp(bone.alpha, goal.alpha, share)};
    }
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        _slots[index].alpha = std::lerp(_slots[index].alpha, other._slots[index].alpha, share);
        if (share > 0.5f)
            _slots[index].picture = other._slots[index].picture;
    }
    for (std::size_t index = 0; index < _holds.size(); ++index)
        _holds[index] = std::lerp(_holds[index], other._holds[index], share);
}

void Pose::solve() {
    _placed.resize(_bones.size());
    for (std::size_t index = 0; index < _bones.size(); ++index)
        _placed[index].local = _bones[index];
    placeBonesFrom(0);
    // Goes in listed order, so a later reach sees the limbs that earlier ones bent. A hold of 0
    // leaves its limb as keyed.
    for (std::size_t index = 0; index < _holds.size(); ++index) {
        if (_holds[index] > 0)
            bend(_skeleton->reaches[index], std::min(_holds[index], 1.0f));
    }
}

// Relies on parents standing before their children in the list, so that one pass finds each parent
// placed already.
void Pose::placeBonesFrom(int first) {
    const float scale = _skeleton->scale;
    const PlacedBone ground{.transform = Transform::of({}, 0, {scale, scale})};
    for (auto index = static_cast<std::size_t>(first); index < _placed.size(); ++index) {
        const Bone& bone = _skeleton->bones[index];
        const PlacedBone& parent = bone.parent < 0 ? ground : _placed[bone.parent];
        PlacedBone& placed = _placed[index];
        placed.alpha = parent.alpha * placed.local.alpha;
        placed.transform = parent.transform * placed.local.transform();
        // A rigid bone takes its parent's turn but not its stretch. Its joint still lies where the
        // full chain puts it, so that point is read before the transform is replaced.
        if (bone.isRigid && bone.parent > 0) {
            const Transform& outer = _placed[_skeleton->bones[bone.parent].parent].transform;
            const Vec2 joint = placed.transform.apply(Vec2{});
            placed.transform =
                outer * Transform::of({}, parent.local.rotation) * placed.local.transform();
            placed.transform.tx = joint.x;
            placed.transform.ty = joint.y;
        }
    }
}

void Pose::bend(const Reach& reach, float hold) {
    const std::vector<Bone>& bones = _skeleton->bones;
    const int lowerIndex = bones[reach.end].parent;
    const int upperIndex = bones[lowerIndex].parent;
    BonePose& upper = _placed[upperIndex].local;
    BonePose& lower = _placed[lowerIndex].local;
    BonePose& end = _placed[reach.end].local;

    // Everything is measured in the coordinates of the bone that carries the limb.
    const Transform target =
        _placed[bones[upperIndex].parent].transform.inverted() * _placed[reach.target].transform;
    const Vec2 way{target.tx - upper.x, target.ty - upper.y};
    const Vec2 upperSpan = span(upper, lower);
    const Vec2 lowerSpan = span(lower, end) * std::abs(upper.yScale);
    const float a = upperSpan.length();
    const float b = lowerSpan.length();
    // The law of cosines, for the turn between the two bones: with lengths 3 and 4 and a target 5
    // away it gives 0, a right angle. A bone of no length makes it infinite or not a number, and
    // the limb stays as keyed.
    const float cosine = (way.x * way.x + way.y * way.y - a * a - b * b) / (2 * a * b);
    if (!std::isfinite(cosine))
        return;

    // The angle between the two spans while neither bone is turned. With it, the rest rotation
    // picks the side to bend to, so that the keyed rotation cannot flip the joint over.
    const float offset = direction(lowerSpan) - direction(upperSpan);
    const float side = std::sin(toRadians(bones[lowerIndex].rest.rotation + offset)) < 0 ? -1 : 1;
    // A target 10 away from the same limb gives 3.125, which is clamped to 1: the limb stretches
    // straight towards it. One that is too near folds it up.
    const float joint = side * std::acos(std::clamp(cosine, -1.0f, 1.0f));
    // The last term is how far the bent limb's end lies off the upper span, about 53 degrees for
    // the right angle above; turning back by it aims the limb at the target.
    const float upperAngle = direction(way) - direction(upperSpan) -
                             direction({a + b * std::cos(joint), b * std::sin(joint)});
    const float lowerAngle = toDegrees(joint) - offset;
    const float endAngle = direction({target.a, target.b}) - upperAngle - lowerAngle;
    upper.rotation = blendAngle(upper.rotation, upperAngle, hold);
    lower.rotation = blendAngle(lower.rotation, lowerAngle, hold);
    end.rotation = blendAngle(end.rotation, endAngle, hold);
    placeBonesFrom(upperIndex);
}

Transform Pose::slotTransform(int slot) const {
    const Slot& data = _skeleton->slots[slot];
    return _placed[data.bone].transform * data.placement;
}

// The bone's alpha already includes its ancestors', so 0.5 for the slot and 0.5 for the bone give
// 0.25.
float Pose::slotAlpha(int slot) const {
    return std::clamp(_slots[slot].alpha * _placed[_skeleton->slots[slot].bone].alpha, 0.0f, 1.0f);
}

std::optional<int> Pose::slotRegion(int slot) const {
    const std::vector<int>& pictures = _skeleton->slots[slot].pictures;
    const int picture = _slots[slot].picture;
    if (picture < 0 || picture >= std::ssize(pictures) || slotAlpha(slot) == 0)
        return std::nullopt;
    return pictures[picture];
}

} // namespace engine::rig
