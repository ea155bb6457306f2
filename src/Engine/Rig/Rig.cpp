/*
 * Runs a skeleton figure: each step advances the animator, and drawing, measuring and the opacity
 * test read the pose that results. Calls by name look the item up in the skeleton; for a name it
 * lacks they answer false, none or zero, or do nothing. Positions, extents and sprites pass
 * through _loadScale on the way out, while restingBone and overrideBone use the skeleton's own
 * measure.
 */
#include "Engine/Rig/Rig.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Render/Painter.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace engine {

using rig::findNamed;

// Without an asset an empty one stands in, so that the other methods need no null test, and draw
// shows nothing for want of a texture. _asset has to be declared before _animator, which takes the
// skeleton from it.
Rig::Rig(const RigOptions& options)
    : timeScale(options.timeScale),
      _asset(options.asset ? options.asset : std::make_shared<const RigAsset>()),
      _loadScale(Transform::of({}, 0, {options.loadScale, options.loadScale})),
      _animator(_asset->skeleton) {
    moveTo({options.x, options.y});
    if (options.asset)
        _texture = Engine::current().textures().get(_asset->folder + _asset->atlas.page);
    setSkin(options.skin);
    onFrame([this] { step(); });
}

void Rig::step() {
    constexpr float stepSeconds = std::chrono::duration<float>(stepTime).count();
    // The callback is emptied before it runs, so it may call play with a new one without losing
    // that. It also runs just once, though an animation held at its end reports that end at every
    // step.
    if (isPlaying && _animator.advance(stepSeconds * timeScale) && _onComplete)
        std::exchange(_onComplete, nullptr)();
}

std::vector<std::string> Rig::animationNames() const {
    std::vector<std::string> names;
    for (const rig::Animation& animation : skeleton().animations)
        names.push_back(animation.name);
    return names;
}

bool Rig::hasAnimation(std::string_view animation) const {
    return findNamed(skeleton().animations, animation) != nullptr;
}

float Rig::lengthOf(std::string_view animation) const {
    const rig::Animation* found = findNamed(skeleton().animations, animation);
    return found ? found->length : 0;
}

bool Rig::play(std::string_view animation, bool loop, std::function<void()> onComplete) {
    const rig::Animation* found = findNamed(skeleton().animations, animation);
    if (!found)
        return false;
    // Backwards play starts at the end, since from 0 its first step would already count as
    // complete.
    _animator.play(found, loop, timeScale < 0 ? found->length : 0, crossFade);
    _onComplete = std::move(onComplete);
    return true;
}

void Rig::stop() {
    _animator.stop();
    _onComplete = nullptr;
}

void Rig::rest() {
    _animator.play(nullptr, false);
    _onComplete = nullptr;
}

void Rig::seek(float seconds) {
    _animator.seek(seconds);
}

std::string Rig::animation() const {
    return _animator.animation() ? _animator.animation()->name : "";
}

// An empty name goes back to no skin, while an unknown one keeps the present skin.
bool Rig::setSkin(std::string_view skin) {
    const rig::Skin* found = findNamed(skeleton().skins, skin);
    if (!found && !skin.empty())
        return false;
    _skin = found;
    return true;
}

bool Rig::hasSlot(std::string_view slot) const {
    return boneOf(slot).has_value();
}

std::optional<int> Rig::boneOf(std::string_view slot) const {
    const rig::Slot* found = findNamed(skeleton().slots, slot);
    return found ? std::optional(found->bone) : std::nullopt;
}

std::optional<Vec2> Rig::slotPosition(std::string_view slot) const {
    if (const auto bone = boneOf(slot))
        return (_loadScale * pose().boneTransform(*bone)).apply(Vec2{});
    return std::nullopt;
}

std::optional<rig::BonePose> Rig::restingBone(std::string_view slot) const {
    if (const auto bone = boneOf(slot))
        return skeleton().bones[*bone].rest;
    return std::nullopt;
}

// Properties past alpha are refused, because the pose would take the bone's index for that of a
// slot or a reach. This relies on Property listing a bone's own values up to alpha.
void Rig::overrideBone(std::string_view slot, rig::Property property, float value) {
    if (const auto bone = boneOf(slot); bone && property <= rig::Property::alpha)
        _animator.pin(property, *bone, value);
}

std::optional<Bounds> Rig::extent() const {
    if (const auto box = _asset->boundsOf(pose(), _skin))
        return _loadScale.apply(*box);
    return std::nullopt;
}

std::optional<Bounds> Rig::extentOf(std::string_view bone) const {
    const auto* found = findNamed(skeleton().bones, bone);
    if (!found)
        return std::nullopt;
    // The search points into the bone list itself, so the distance from its start is the index.
    const int index = int(found - skeleton().bones.data());
    if (const auto box = _asset->boundsOfBranch(pose(), index, _skin))
        return _loadScale.apply(*box);
    return std::nullopt;
}

void Rig::draw(Painter& painter) {
    // An overridden bone may carry its part anywhere, so the envelope says nothing then.
    if (!_texture || (!_animator.hasPins() && !painter.sees(_loadScale.apply(skeleton().envelope))))
        return;
    const Size page = _asset->atlas.size;
    // Regions are measured on the atlas page, not in the texture's pixels: on a page 1024 wide,
    // 256 becomes 0.25 whatever the texture's size.
    const Transform toUv = Transform::of({}, 0, {1 / page.width, 1 / page.height});
    // A figure shows once its atlas is on the device, rather than hold up the frame.
    std::optional<bool> isPictured;
    _asset->forEachSprite(pose(), _skin, [&](const rig::Sprite& sprite) {
        const Quad corners = (_loadScale * sprite.transform).apply(sprite.region.place.corners());
        const Quad uv = toUv.apply(sprite.region.pixels.corners());
        // Asked at the first sprite only: all parts share one texture, so the figure shows whole
        // or not at all.
        if (!isPictured)
            isPictured = painter.hasPicture(_texture, corners, uv);
        if (*isPictured)
            painter.quad(_texture, corners, uv, tint.withAlpha(tint.a * sprite.alpha),
                         sprite.isAdditive ? Blend::add : Blend::normal);
    });
}

float Rig::opacityAt(Vec2 point) const {
    if (!_texture)
        return 0;
    const Size page = _asset->atlas.size;
    // A page 1024 wide with a texture of 512 gives 0.5, so a spot at 100 on the page is read at
    // pixel 50.
    const Vec2 toPixels{float(_texture->width) / page.width, float(_texture->height) / page.height};
    float most = 0;
    _asset->forEachSprite(pose(), _skin, [&](const rig::Sprite& sprite) {
        const Vec2 inPlace = (_loadScale * sprite.transform).inverted().apply(point);
        const Bounds& place = sprite.region.place;
        // Additive parts do not count as cover. The area test keeps the divisions below from a
        // width or height of zero.
        if (sprite.isAdditive || !place.contains(inPlace) || !place.hasArea())
            return;
        const Bounds& pixels = sprite.region.pixels;
        const Vec2 share{(inPlace.x - place.left) / place.width(),
                         (inPlace.y - place.top) / place.height()};
        const Vec2 pixel{(pixels.left + share.x * pixels.width()) * toPixels.x,
                         (pixels.top + share.y * pixels.height()) * toPixels.y};
        // The most opaque part decides, and overlaps do not add up: two parts at 0.5 still give
        // 0.5.
        most = std::max(most, sprite.alpha * _texture->opacityAt(pixel));
    });
    return most * tint.a;
}

} // namespace engine
