/// An animated figure on the screen: a baked skeleton, dressed from its atlas.
///
/// Its origin is the figure's own (a unit's feet), it stands upright and faces right, y grows
/// downwards and angles are clockwise, as everywhere else. It plays by itself; the pose is worked
/// out only when it is drawn or asked for, so a rig out of sight costs a clock tick.
#pragma once

#include "Engine/Display/Node.hpp"
#include "Engine/Rig/Animator.hpp"
#include "Engine/Rig/RigAsset.hpp"

namespace engine {

struct RigOptions {
    /// Null gives a rig that shows nothing and has no animations.
    std::shared_ptr<const RigAsset> asset = {};
    /// Scales the skeleton itself, and so also what `slotPosition` answers.
    float loadScale = 1;
    std::string skin = {};
    float timeScale = 1;
    float x = 0;
    float y = 0;
};

class Rig : public Node {
public:
    using Options = RigOptions;

    explicit Rig(const RigOptions& options);

    /// The speed of play; a negative one runs backwards from where the animation stands.
    float timeScale = 1;
    /// While false, time stands still for the rig.
    bool isPlaying = true;
    /// The seconds over which `play` blends from the pose on show into the new animation.
    float crossFade = 0;
    Color tint = {};

    // Its animations

    std::vector<std::string> animationNames() const;
    bool hasAnimation(std::string_view animation) const;
    /// In seconds at time scale 1; 0 for an animation that it lacks.
    float lengthOf(std::string_view animation) const;

    /// Starts an animation from its first frame (from its last while `timeScale` is negative).
    /// One that does not loop stays on its final frame. `onComplete` is called once, after the
    /// first run, unless another animation has taken over by then. For an animation that the rig
    /// lacks it answers false and changes nothing.
    bool play(std::string_view animation, bool loop = false, std::function<void()> onComplete = {});
    /// Stays in the pose on show.
    void stop();
    /// Stops, and stands in the rest pose.
    void rest();
    /// Jumps to a moment of the present animation, ending any cross-fade.
    void seek(float seconds);
    /// The name of the animation on show; empty in the rest pose.
    std::string animation() const;

    /// False, and no change, for a skin that it lacks. The empty name is the plain skin.
    bool setSkin(std::string_view skin);

    // Its bones, each known by the name of a slot that it carries

    bool hasSlot(std::string_view slot) const;
    /// Where the slot's bone is now, in the rig's own coordinates.
    std::optional<Vec2> slotPosition(std::string_view slot) const;
    /// The slot's bone in the rest pose, relative to its parent.
    std::optional<rig::BonePose> restingBone(std::string_view slot) const;
    /// From now on the slot's bone has this value, whatever the animations say.
    void overrideBone(std::string_view slot, rig::Property property, float value);

    std::optional<Bounds> extent() const override;
    /// The box round what the bone of that name carries, itself or through the bones below it, as
    /// `extent` is; none for a figure without such a bone, or while it shows nothing.
    std::optional<Bounds> extentOf(std::string_view bone) const;
    void draw(Painter& painter) override;
    /// Where its parts are drawn, as their pictures show them; added light hides nothing.
    float opacityAt(Vec2 point) const override;

private:
    void step();
    const rig::Skeleton& skeleton() const { return _asset->skeleton; }
    std::optional<int> boneOf(std::string_view slot) const;
    const rig::Pose& pose() const { return _animator.pose(); }

    std::shared_ptr<const RigAsset> _asset;
    std::shared_ptr<const Texture> _texture;
    const rig::Skin* _skin = nullptr;
    Transform _loadScale;
    rig::Animator _animator;
    std::function<void()> _onComplete;
};

} // namespace engine
