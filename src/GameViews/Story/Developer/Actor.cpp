/*
 * Drives a unit's rig on cue and chains the steps by the animation lengths that play() answers. A
 * shot starts its effect halfway through the attack animation and is reported as done only after
 * both have ended. The walk, the shot and the death take their sounds from the unit or its weapon.
 */
#include "GameViews/Story/Developer/Actor.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameViews/Battle/Board/LooseShot.hpp"
#include "Utils/Constants.hpp"
#include "Utils/audio.hpp"

namespace orbivane::story {

Actor::Actor(const Role& part, std::shared_ptr<GameUnit> unit)
    : Group({part.pos.x, part.pos.y, "actor-" + std::string(part.id)}), role(part),
      _unit(std::move(unit)), _rig(gameui::loadRigObject(*this, _unit->rigData())) {
    _rig.xScale = role.scale;
    // Only the x scale keeps the sign: -0.35 mirrors the figure and leaves it upright.
    _rig.yScale = std::abs(role.scale);
    _rig.setAnimationByType(unitAnimations::idle, true);
}

void Actor::walk() {
    _rig.setAnimationByType(unitAnimations::walk, true);
    playSound(sounds::battle::named(_unit->soundParams().walk));
}

void Actor::die() {
    play(unitAnimations::death);
    playSound(sounds::battle::named(_unit->soundParams().death));
}

void Actor::reelAndDie() {
    after(play(unitAnimations::damage), [this] { die(); });
}

void Actor::doShoot(Callback onDone) {
    // Two callbacks hold copies of this function, so the count is shared between them. It goes
    // from 2 to 1 at the first end, and to 0 at the second, which calls onDone.
    const auto reachEnd = [onDone = std::move(onDone), openEnds = std::make_shared<int>(2)] {
        if (--*openEnds == 0)
            onDone();
    };
    const Millis length =
        play(role.weaponIndex == 2 ? unitAnimations::attack2 : unitAnimations::attack1);
    after(length / 2, [this, reachEnd] { launchEffect(whileAlive(reachEnd)); });
    after(length, [this, reachEnd] {
        _rig.setAnimationByType(unitAnimations::idle, true);
        reachEnd();
    });
}

void Actor::launchEffect(Callback onEnd) {
    const auto weapon = _unit->weaponStandart(role.weaponIndex);
    if (!weapon)
        return;
    // Muzzle positions are converted to the stage. A slot that the rig lacks falls back to the
    // rig's own origin.
    std::vector<Vec2> barrels;
    for (const std::string& slot : _unit->viewParams().rigSlotFirePointNames)
        barrels.push_back(_rig.toStage(_rig.slotPosition(slot).value_or(Vec2())));
    // The random part only spreads shots to the right: a shootBy.x of -190 lands between centerX -
    // 140 and centerX + 10.
    const Vec2 target{centerX + role.shootBy.x + float(engine::random().between(50, 200)),
                      y + role.shootBy.y};

    playSound(sounds::battle::named(weapon->soundParams().attackHit));
    battle::fireLooseShot(*parent(), *weapon, barrels, target, std::move(onEnd));
}

} // namespace orbivane::story
