/*
 * Runs an attack as a chain of callbacks. launchAttack decides who fires and hands the shooting to
 * a Volley, which shoots, waits for the animations, then shoots again or reports back. With a
 * blast list, each shot spreads from the target to the listed objects, and the next shot waits for
 * those instead. A target that aims gets its volley first, after which launchAttack may start
 * over; one in defence may get its volley after the attacker's. Both replies are fired without a
 * blast list.
 */
#include "GameViews/Battle/Rules/Attack.hpp"

#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Impact.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::battle {

namespace {

/// Told whether the last shot hit a unit that survived it.
using Answer = std::function<void(bool)>;

/// The shots of one weapon at one target. The pending completions keep it alive.
class Volley : public std::enable_shared_from_this<Volley> {
public:
    static void fire(Battle& battle, Combatant& attacker, BoardObject& target,
                     std::vector<BlastEntry> blast, Answer done) {
        std::make_shared<Volley>(battle, attacker, target, std::move(blast), std::move(done))
            ->shoot();
    }

    Volley(Battle& battle, Combatant& attacker, BoardObject& target, std::vector<BlastEntry> blast,
           Answer done)
        : _battle(battle), _attacker(attacker), _weapon(*attacker.getCurrentWeapon()),
          _target(target), _blast(std::move(blast)), _done(std::move(done)) {}

private:
    void shoot() {
        const bool isHit = _attacker.canHitEnemy(_target);
        // Only the first shot is remembered: a hit that follows a first miss is not noted.
        if (++_shotsFired == 1)
            remember(isHit);
        // Cleared for each shot, so a miss ends with the same answer as a kill, and no
        // counter-attack follows it.
        _isTargetStanding = false;

        // A lone shot is over when its animation and the target's are; a blast spreads at once.
        const auto self = shared_from_this();
        // Without a blast two calls are due, one from impact and one from the stage, in either
        // order. With a blast this does nothing, because spreadBlast sets up its own count towards
        // nextShot, and a second one would move the volley on twice.
        const Callback ended =
            _blast.empty() ? afterAll(2, [self] { self->nextShot(); }) : Callback([] {});
        _battle.stage.shootFromObjectToObject(
            {_weapon, _attacker, _attacker, _target, isHit},
            _battle.once([self, isHit, ended] { self->impact(isHit, ended); }),
            _battle.once(ended));
    }

    void remember(bool isHit) {
        if (!_target.asUnit() || isMending(_weapon))
            return;
        if (isHit)
            _target.attackStatistic.attacker = &_attacker;
        if (&_target != &_attacker) {
            _attacker.attackStatistic.defender = &_target;
            _attacker.attackStatistic.hit = isHit;
        }
    }

    void impact(bool isHit, const Callback& ended) {
        if (isHit) {
            dealDamage(_battle, {_attacker, _weapon, _target},
                       [self = shared_from_this(), shot = _shotsFired, ended](bool isStanding) {
                           // With a blast the next shot can start before this answer arrives. An
                           // answer to shot 1 that comes during shot 2 is dropped.
                           if (shot == self->_shotsFired)
                               self->_isTargetStanding = isStanding;
                           ended();
                       });
        } else {
            _battle.stage.showBattleResultAlert(_target, {.title = LOC("battle.shootNotHit")});
            ended();
        }
        // Stands outside the hit test, so the radiation spreads after a miss too.
        if (_weapon.id() == weaponClass::selfBlast && _weapon.typeId() == blastVariant::radiation)
            spreadRadiation(_battle, _attacker.position);
        if (!_blast.empty())
            spreadBlast();
    }

    void spreadBlast() {
        const auto self = shared_from_this();
        // Each entry must report once. With three entries of which one has died, that one is
        // counted at once and the two animations bring the count to zero.
        const Callback ended = afterAll(_blast.size(), [self] { self->nextShot(); });
        for (const BlastEntry& entry : _blast) {
            _target.attackStatistic.defender = entry.attackedObject;
            _target.attackStatistic.hit = true;
            if (entry.attackedObject->died) {
                ended();
                continue;
            }
            const Hit hit{_attacker, _weapon, *entry.attackedObject, entry.area};
            _battle.stage.shootFromObjectToObject(
                {.weapon = _weapon,
                 .unitAttacker = _attacker,
                 .from = _target,
                 .attackedObject = hit.target,
                 .shootOnNeighbours = true},
                _battle.once([self, hit] { dealDamage(self->_battle, hit); }), _battle.once(ended));
        }
    }

    // With three shots allowed, another follows the first and the second but not the third. The
    // square is looked up anew each time, so the volley stops early when the target can no longer
    // be chosen there. A mending weapon fires once.
    bool hasAnotherShot() const {
        const TileUnit* unit = _target.asUnit();
        return _shotsFired < _attacker.numberOfShoots(&_weapon) && !isMending(_weapon) &&
               !_attacker.died && !(unit != nullptr && unit->isAboutToBurst()) &&
               checkCanSelectForAttack(_battle.board, _attacker, _weapon, _target.position) ==
                   &_target;
    }

    void nextShot() {
        if (hasAnotherShot())
            shoot();
        else
            _done(_isTargetStanding);
    }

    Battle& _battle;
    Combatant& _attacker;
    // Taken once, as the volley is made, so later changes of the attacker's current weapon do not
    // touch the shots still to come. takesCounterAttack must therefore choose its slot before the
    // volley is fired.
    const GameWeapon& _weapon;
    BoardObject& _target;
    const std::vector<BlastEntry> _blast;
    const Answer _done;
    int _shotsFired = 0;
    bool _isTargetStanding = false;
};

/// Nobody shoots back at the ship, a friend, or what is out of reach.
bool canReach(const TileUnit& defender, const Combatant& attacker) {
    return attacker.asUnit() != nullptr && !attacker.died && attacker.owner != defender.owner &&
           defender.tileWeapon != nullptr &&
           distanceBetween(defender.position, attacker.position) <= defender.attackRange();
}

// When the attacker is the ship, a friend or out of range, the answer is no, and the defender
// keeps its aim while the attack goes ahead.
bool shootsFirst(const TileUnit& defender, const Combatant& attacker) {
    return defender.owner != Side::me && defender.hasTileDamageDataOption(WeaponEffect::aiming) &&
           canReach(defender, attacker);
}

/// Answering uses the defence up.
bool takesCounterAttack(Battle& battle, TileUnit& defender, const Combatant& attacker) {
    if (defender.owner != Side::enemy || !defender.hasTileDamageDataOption(WeaponEffect::defense))
        return false;
    // Set before canReach, which looks at the weapon in hand. The slot stays chosen even when the
    // answer turns out to be no.
    defender.tileWeapon = defender.standardSlot(1);
    // endEffect comes last, so a defender that cannot answer keeps its defence.
    return canReach(defender, attacker) && !isMending(*defender.getCurrentWeapon()) &&
           endEffect(battle, defender, WeaponEffect::defense);
}

} // namespace

void launchAttack(Battle& battle, Combatant& attacker, BoardObject& target, Callback done) {
    battle.marks.endAim();
    TileUnit* defender = target.asUnit();
    // Ignores its argument, so it can close the attack directly or serve as the answer of a
    // counter volley.
    const Answer finish = [&battle, done](bool) {
        battle.marks.unMarkPreparedForAttack();
        done();
    };

    if (defender && shootsFirst(*defender, attacker)) {
        Volley::fire(battle, *defender, attacker, {},
                     [=, &battle, &attacker](bool isAttackerStanding) {
                         // Must end before launchAttack runs again, or shootsFirst could hold once
                         // more and the defender would fire first a second time.
                         endEffect(battle, *defender, WeaponEffect::aiming);
                         if (isAttackerStanding)
                             launchAttack(battle, attacker, *defender, done);
                         else
                             finish(false);
                     });
        return;
    }
    Volley::fire(battle, attacker, target, attacker.neighbours,
                 [=, &battle, &attacker](bool isTargetStanding) {
                     if (isTargetStanding && takesCounterAttack(battle, *defender, attacker))
                         Volley::fire(battle, *defender, attacker, {}, finish);
                     else
                         finish(false);
                 });
}

void mendUnit(Battle& battle, TileUnit& unit, const GameWeapon& weapon, Hp gain, Callback done) {
    battle.stage.shootFromObjectToObject(
        {weapon, unit, unit, unit, false, true}, [] {},
        battle.once([&battle, &unit, gain, done = std::move(done)] {
            // Read when the animation ends, not when it starts, so changes made in between are
            // kept. Armour 3 and life 5 with a gain of 0 and 4 become 3 and 9.
            const Hp hp = unit.getHp();
            unit.setHp({hp.armor() + gain.armor(), hp.life() + gain.life()});
            battle.stage.updateHp(unit);
            done();
        }));
}

// Copies of the callback share one counter. With a count of 2 the first call leaves 1 and the
// second runs `done`. The count must not be 0: the first call would wrap it round, and `done`
// would not run.
Callback afterAll(std::size_t count, Callback done) {
    return [left = std::make_shared<std::size_t>(count), done = std::move(done)] {
        if (--*left == 0)
            done();
    };
}

} // namespace orbivane::battle
