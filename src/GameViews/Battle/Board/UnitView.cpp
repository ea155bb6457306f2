#include "GameViews/Battle/Board/UnitView.hpp"

#include "GameUi/ObjectPicture.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/WeaponEffects.hpp"
#include "GameViews/Battle/Board/Badges.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbivane::battle {
namespace {

constexpr float rigScale = 0.18f;
/// The points a second that a figure of that scale covers with its stride as drawn.
constexpr float drawnWalkingSpeed = 140;
constexpr engine::Size shadowSize{124, 32};
/// Stands on the feet, so that the badges that stand with the figure stand with the body too.
constexpr Bounds bodyBox{-38, -125, 38, 0};
/// A figure that stands lower than the box takes taps only this far above its head.
constexpr float headRoom = 4;
/// A figure whose lowest point is drawn higher than this over its feet flies.
constexpr float flyingGap = 10;
/// How far below the place of the feet a flier's lowest point, its jet, comes onto its square.
constexpr float flierSink = 18;
constexpr float lowestBody = 40;
/// Of the figure, as far down from the top of its drawing as its head reaches: a third of the box.
constexpr float headHeight = 42;
/// The bone that carries a figure's face, in every plan that has one.
constexpr std::string_view headBone = "head";
constexpr const char* bodySlots[] = {"body", "belly", "belt", "left_shoulder"};

/// On the side of the figure away from its badge.
constexpr Vec2 firstTokenPlace{72, -40};
/// Between the figure's body and its badge beside it.
constexpr float badgeGap = 4;
constexpr Millis shrinkTime = 250ms;
constexpr const char* shrinking = "shrink";
constexpr float tokenSide = 40;
/// A shield or a sight around a figure is no taller than the figure, as a share of its height: on
/// a crowded board a larger ring would lie over the unit behind.
constexpr float markerReach = 1;
constexpr float signSide = 27;
constexpr Color signTint = Color::hex(0x9a5ce0);

constexpr Color hurtTint = Color::hex(0xff6a58);
constexpr Millis blinkTime = 1000ms;
constexpr Millis fadeAwayTime = 2000ms;
constexpr Millis fadeTime = 150ms;
constexpr const char* blinking = "blink";

/// How far a hovering figure is drawn lower than its rig holds it: a flier drawn a whole row up
/// reads as standing on the square behind its own.
float hoverDropOf(const engine::Rig& figure, float scale) {
    const auto drawn = figure.extent();
    const float gap = drawn ? -drawn->bottom * scale : 0.0f;
    return gap > flyingGap ? gap + flierSink : 0.0f;
}

/// As tall as the figure stands, up to the box: a tap above a short figure reaches the square
/// behind it, and whoever stands there.
float bodyHeightOf(const engine::Rig& figure, float scale, float drop) {
    const auto drawn = figure.extent();
    if (!drawn)
        return bodyBox.height();
    return std::clamp(-drawn->top * scale - drop + headRoom, lowestBody, bodyBox.height());
}

/// The box of the figure at rest, in the units of the view: the body's box where it draws nothing.
Bounds restingBoxOf(const engine::Rig& figure, float scale, float drop) {
    const auto drawn = figure.extent();
    return drawn ? Bounds{drawn->left * scale, drawn->top * scale + drop, drawn->right * scale,
                          std::max(drawn->bottom * scale + drop, 0.0f)}
                 : bodyBox;
}

/// Between the points at which the figure is looked at under its badge.
constexpr float ownHeadSample = 3;
/// A badge steps out past what its own head holds out under it, as the tip of a weapon, by this
/// much at most: further, it would read as the next unit's.
constexpr float mostStepPastHead = 30;
/// Beyond what the head holds out now, as it sways at rest.
constexpr float swayRoom = 6;
/// Of the figure's drawing, what a badge would hide.
constexpr float opaque = 0.5f;

/// Units of the player stand on the left and face right, so their badges stand at their left.
bool standsBadgeOnLeft(const TileUnit& unit) {
    return unit.owner == Side::me;
}

bool isTakeover(WeaponEffect effect) {
    return effect == WeaponEffect::telepat || effect == WeaponEffect::control;
}

/// The first effect that changes how the unit stands.
std::optional<WeaponEffect> stanceOf(const TileUnit& unit) {
    using enum WeaponEffect;
    for (const TileDamageData& effect : unit.currentTilesDamageData)
        if (const WeaponEffect option = effect.option();
            option == invisible || option == defense || option == paralyzed)
            return option;
    return std::nullopt;
}

} // namespace

UnitView::UnitView(const ViewLayers& layers, const TileUnit& unit, TapAction onTap)
    : ObjectView(layers, unit, "b-scell"), _unit(unit),
      _rigObject(gameui::loadRigObject(*this, unit.unit->rigData())), _auras(add<Group>()),
      _tokens(overhead().add<Group>(
          {.x = standsBadgeOnLeft(unit) ? firstTokenPlace.x : -firstTokenPlace.x,
           .y = firstTokenPlace.y})),
      _rigScale(rigScale * _rigObject.rigData().rigBattleScale),
      _hoverDrop(hoverDropOf(_rigObject, _rigScale)),
      _body(add<Rectangle>({.width = bodyBox.width(),
                            .height = bodyHeightOf(_rigObject, _rigScale, _hoverDrop),
                            .anchor = anchors::bottom,
                            .color = colors::clear})),
      _restingBox(restingBoxOf(_rigObject, _rigScale, _hoverDrop)) {
    ui::createImageRect({.group = this,
                         .image = battleImage("b-shadow"),
                         .width = shadowSize.width,
                         .height = shadowSize.height})
        .toBack();
    _rigObject.setScale(_rigScale);
    _rigObject.y = _hoverDrop;
    // So that a report of what hides it says who it is.
    _rigObject.name = unit.unit->name();
    // Announcements step aside for it.
    _rigObject.showsAThing = true;
    _body.name = "target";
    takeTaps(_body, std::move(onTap));
    setTargeted(false);
    turnToX(placementColumns);
    updateHp();
}

bool UnitView::takesTouchAt(Vec2 point) const {
    return _body.isTouchable() && isShown() && _body.covers(_body.toLocal(point));
}

void UnitView::seeThrough(bool isSeenThrough) {
    if (!_isFalling)
        ObjectView::seeThrough(isSeenThrough);
}

const Node* UnitView::standing() const {
    return &_rigObject;
}

std::optional<Bounds> UnitView::headBox() const {
    std::optional<Bounds> box = _rigObject.visibleBounds();
    if (box)
        box->bottom =
            std::min(box->bottom, box->top + headHeight * stageTransform().magnification());
    return box;
}

std::optional<Bounds> UnitView::faceBox() const {
    const auto face = _rigObject.isShown() ? _rigObject.extentOf(headBone) : std::nullopt;
    if (!face)
        return std::nullopt;
    return _rigObject.stageTransform().apply(*face);
}

Bounds UnitView::restingBox() const {
    const Bounds& full = _restingBox;
    return {full.left * _crowdShare, full.top * _crowdShare, full.right * _crowdShare,
            full.bottom * _crowdShare};
}

void UnitView::shrinkTo(float share, bool isGradual) {
    if (share == _crowdShare || _isFalling)
        return;
    const float from = _crowdShare;
    _crowdShare = share;
    placeBadge();
    _rigObject.cancelAnimations(shrinking);
    _rigObject.animate({.time = isGradual ? shrinkTime : 0ms,
                        .tag = shrinking,
                        .onUpdate = [this, from, share](float done) {
                            const float size = std::lerp(from, share, done);
                            const float scale = _rigScale * size;
                            _rigObject.xScale = std::copysign(scale, _rigObject.xScale);
                            _rigObject.yScale = scale;
                            _rigObject.y = _hoverDrop * size;
                            _auras.setScale(size);
                        }});
}

Vec2 UnitView::badgePlace(const Footing& footing, int linesAbove) const {
    const auto badge = badgeExtent();
    if (_unit.owner == Side::unittiles || !badge)
        return ObjectView::badgePlace(footing, linesAbove);
    const float reach = bodyBox.width() / 2 * _crowdShare + badgeGap;
    const bool isOnLeft = standsBadgeOnLeft(_unit) != _isBadgeTurned;
    const float x = isOnLeft ? -reach - badge->right : reach - badge->left;
    const float y = restingBox().top - badge->top;
    const Bounds placed{badge->left + x, badge->top + y, badge->right + x, badge->bottom + y};
    // A flier holds its wings, rotor or gun out level with its head; a walker's hand or load,
    // lower down, reads around the badge.
    const float step = _hoverDrop > 0 ? stepPastOwnHead(placed, isOnLeft) : 0;
    return {isOnLeft ? x - step : x + step, y};
}

float UnitView::stepPastOwnHead(const Bounds& badge, bool isOnLeft) const {
    // As the figure will stand at its present share of its size, which it may still be shrinking
    // to.
    const float scale = _rigScale * _crowdShare;
    const auto isDrawnAt = [&](float x, float y) {
        const Vec2 inRig{x / std::copysign(scale, _rigObject.xScale),
                         (y - _hoverDrop * _crowdShare) / scale};
        return _rigObject.opacityAt(inRig) >= opaque;
    };
    // Only the head reads above the figures in front: a hand under the badge reads around it.
    const auto head = headBox();
    if (!head)
        return 0;
    const float bottom = std::min(badge.bottom, toLocal({head->left, head->bottom}).y);
    std::optional<float> deepest;
    for (float y = badge.top; y <= bottom; y += ownHeadSample)
        for (float into = deepest.value_or(-ownHeadSample) + ownHeadSample; into <= badge.width();
             into += ownHeadSample)
            if (isDrawnAt(isOnLeft ? badge.right - into : badge.left + into, y))
                deepest = into;
    const float step = deepest ? *deepest + ownHeadSample + swayRoom : 0;
    return step <= mostStepPastHead ? step : 0;
}

Bounds UnitView::restingHeadBox() const {
    const Bounds rest = restingBox();
    return {rest.left, rest.top, rest.right, rest.top + headHeight};
}

void UnitView::turnBadgeAround(bool isTurned) {
    if (std::exchange(_isBadgeTurned, isTurned) != isTurned)
        placeBadge();
}

void UnitView::carryBadges(bool isWalking) {
    if (!_isFalling)
        overhead().isVisible = !isWalking;
}

Bounds UnitView::crownBox() const {
    Bounds crown = restingHeadBox();
    if (const auto badge = badgeBox())
        crown = crown.united(*badge);
    return crown;
}
std::optional<Vec2> UnitView::slotPoint(std::string_view slot) const {
    const auto point = _rigObject.slotPosition(slot);
    if (!point)
        return std::nullopt;
    return (transform() * _rigObject.transform()).apply(*point);
}

Vec2 UnitView::bodyPoint() const {
    for (const char* slot : bodySlots)
        if (const auto point = slotPoint(slot))
            return *point;
    return transform().apply(bodyBox.center());
}

std::optional<Vec2> UnitView::firePoint(std::size_t index) const {
    const auto& slots = _unit.unit->viewParams().rigSlotFirePointNames;
    return index < slots.size() ? slotPoint(slots[index]) : std::nullopt;
}

std::size_t UnitView::nextFirePoint() {
    if (++_firePointIndex >= _unit.unit->viewParams().rigSlotFirePointNames.size())
        _firePointIndex = 0;
    return _firePointIndex;
}

Millis UnitView::start(std::string_view animation, bool loop) {
    if (_isFalling)
        return {};
    _backToIdle.cancel();
    _isIdling = false;
    _rigObject.cancelAnimations(blinking);
    _rigObject.alpha = 1;
    _rigObject.timeScale /= std::exchange(_pace, 1.0f);
    return _rigObject.setAnimationByType(animation, loop);
}

void UnitView::idle() {
    if (_isFalling)
        return;
    const auto stance = stanceOf(_unit);
    if (stance == WeaponEffect::invisible) {
        if (start(unitAnimations::invisible, true) == 0ms)
            blink();
    } else {
        start(stance == WeaponEffect::defense ? unitAnimations::defense : unitAnimations::idle,
              true);
        if (stance == WeaponEffect::paralyzed)
            _rigObject.stop();
    }
    _isIdling = true;
}

void UnitView::blink() {
    _rigObject.animate({.time = blinkTime,
                        .alpha = _rigObject.alpha >= 0.5f ? 0.2f : 0.8f,
                        .tag = blinking,
                        .onComplete = [this] { blink(); }});
}

Millis UnitView::playOnce(std::string_view animation) {
    const Millis length = start(animation, false);
    _backToIdle = after(length, [this] { idle(); });
    return length;
}

void UnitView::walk(float speed) {
    // A stride goes on from one square to the next.
    if (_backToIdle.active() || _rigObject.animation() != unitAnimations::walk)
        start(unitAnimations::walk, true);
    const float pace = speed / (drawnWalkingSpeed * std::abs(xScale));
    _rigObject.timeScale *= pace / std::exchange(_pace, pace);
}

void UnitView::flash() {
    _rigObject.animate({.time = 320ms, .onUpdate = [this](float share) {
                            _rigObject.tint = engine::mix(hurtTint, colors::white, share);
                        }});
}

void UnitView::fadeTo(float opacity) {
    // A ghost stays one, so that what it stands in front of still reads.
    animate({.time = fadeTime, .alpha = std::min(opacity, seenThroughAlpha())});
    overhead().animate({.time = fadeTime, .alpha = opacity});
}

void UnitView::die() {
    if (_isFalling)
        return;
    const Millis length = start(unitAnimations::death, false);
    // The player sees whom the shot felled: the fall plays whole, and then fades on its own.
    seeThrough(false);
    _isFalling = true;
    setTargeted(false);
    overhead().isVisible = _auras.isVisible = false;
    tint({});
    if (length == 0ms)
        remove();
    else
        animate({.time = fadeAwayTime, .delay = length, .alpha = 0, .onComplete = [this] {
                     remove();
                 }});
}

void UnitView::turnToX(int column) {
    if (_unit.owner != Side::unittiles && !_isFalling)
        _rigObject.xScale = std::copysign(_rigObject.xScale, float(column - _unit.position.x));
}

std::vector<WeaponEffect> UnitView::showEffects(const Staging& staging) {
    _auras.clear();
    _tokens.clear();
    std::vector<WeaponEffect> announced;
    for (const TileDamageData& entry : _unit.currentTilesDamageData) {
        const WeaponEffect effect = entry.option();
        if (!staging.marks(effect)) {
            if (staging.unmarkedEffectEndsList)
                break;
            continue;
        }
        const bool isControlSign = staging.hasControlSign && isTakeover(effect);
        addMarker(effect, isControlSign || effect == WeaponEffect::paralyzed);
        if (!isControlSign)
            announced.push_back(effect);
    }
    if (_isIdling)
        idle();
    return announced;
}

void UnitView::addMarker(WeaponEffect effect, bool isSign) {
    const gameui::WeaponEffectOptions onBody{.group = _auras, .y1 = _restingBox.center().y};
    const float below = tokenSide * float(_tokens.childCount());
    if (effect == WeaponEffect::aiming) {
        fitAround(gameui::createAiming(onBody));
    } else if (effect == WeaponEffect::protected_ || effect == WeaponEffect::defense) {
        fitAround(gameui::createDefense(onBody));
    } else if (isSign) {
        Group& token = createToken(_tokens, tokenSide, signTint);
        const auto createSign =
            isTakeover(effect) ? gameui::createTelepat : gameui::createParalyzed;
        gameui::fitInto(createSign({.group = token}), Bounds::centered({signSide, signSide}));
        token.y = below;
    } else {
        createEffectToken(_tokens, effect, tokenSide).y = below;
    }
}

void UnitView::fitAround(Node& marker) const {
    const auto drawn = marker.extent();
    if (!drawn || drawn->height() <= 0)
        return;
    const float fitting = _restingBox.height() * markerReach / (drawn->height() * marker.yScale);
    if (fitting < 1)
        marker.setScale(marker.yScale * fitting);
}

} // namespace orbivane::battle
