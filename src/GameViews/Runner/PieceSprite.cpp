/*
 * Draws a piece as a picture or as an animated rig, and moves a creature about while it is shown.
 * The constructor picks the look by the piece's form; only creatures get a rig, so in the other
 * methods a null _rig stands for a lump or an implant. setShown starts and stops the wandering,
 * while the attack, death and damage animations go through playOnce, which ends it first.
 */
#include "GameViews/Runner/PieceSprite.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameUi/RigObject.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::runner {
namespace {

constexpr float lumpSize = 56;
constexpr engine::Size jarSize{80, 148};

// A creature's body fills the circle in which the claw catches it.
constexpr float creatureScale = 0.13f;
constexpr float walkerFeetY = 35;
constexpr float flierFeetY = 66;

constexpr int wanderRange = 30;
constexpr Millis wanderStep = 1200ms;
// Longer than wanderStep, so that one move is over before the next begins.
constexpr Millis wanderInterval = 1300ms;

} // namespace

// The base reads piece before _piece takes it over; in the body only _piece is still good.
PieceSprite::PieceSprite(PiecePtr piece) : Group({piece->x, piece->y}), _piece(std::move(piece)) {
    isVisible = false;
    if (_piece->form == Piece::Form::implant) {
        name = "implant";
        ui::createImageRect(
            {.group = this,
             .image = "GameResources/units/ore/implants/" + _piece->imageName + "@2x.png",
             .width = jarSize.width,
             .height = jarSize.height});
        return;
    }
    const std::string folder = "GameResources/units/" + _piece->gameOre->viewParams().file + "/";
    if (!_piece->isCreature()) {
        ui::createImageRect(
            {.group = this, .image = folder + "ore@2x.png", .width = lumpSize, .height = lumpSize});
        return;
    }
    _rig = &gameui::loadRigObject(*this, {.fileName = folder});
    _rig->xScale = -creatureScale;
    _rig->yScale = creatureScale;
    _rig->y = _piece->form == Piece::Form::flier ? flierFeetY : walkerFeetY;
}

void PieceSprite::setShown(bool isShown) {
    // The view asks again at each step of the droid, and a repeat must not restart the animation.
    if (std::exchange(isVisible, isShown) == isShown || !_rig)
        return;
    stopWandering();
    _rig->isPlaying = isShown;
    if (!isShown)
        return;
    const std::string& animation = _piece->gameOre->viewParams().animation;
    _rig->setAnimationByType(animation, true);
    if (animation == unitAnimations::walk) {
        wander();
        _wandering = every(wanderInterval, [this] { wander(); });
    }
}

Millis PieceSprite::showAttackAnimation() {
    // Wandering may have turned it round. The negative scale faces left, where the droid comes
    // from.
    if (_rig)
        _rig->xScale = -creatureScale;
    return playOnce(unitAnimations::attack1);
}

Millis PieceSprite::showDeathAnimation() {
    return playOnce(unitAnimations::death);
}
void PieceSprite::showCaught() {
    playOnce(unitAnimations::damage);
}

void PieceSprite::wander() {
    const auto dx = float(engine::random().between(-wanderRange, wanderRange));
    const auto dy = float(engine::random().between(-wanderRange, wanderRange));
    _rig->xScale = dx < 0 ? -creatureScale : creatureScale;
    // Measured from the piece's own place, not from where the last move ended, so the creature
    // cannot drift away.
    animate({.time = wanderStep, .x = _piece->x + dx, .y = _piece->y + dy});
}

Millis PieceSprite::playOnce(std::string_view animation) {
    stopWandering();
    // Without a rig there is nothing to wait for.
    return _rig ? _rig->setAnimationByType(animation) : 0ms;
}

void PieceSprite::stopWandering() {
    _wandering.cancel();
    cancelAnimations();
}

} // namespace orbivane::runner
