/// How a weapon's damage falls on the armour and life of what it hits.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"

namespace orbivane::battle {

struct DamageQuery {
    const Combatant& attacker;
    const GameWeapon& weapon;
    const BoardObject& target;
    /// 1 for the object aimed at.
    int area = 1;
    /// From the attacker to the target when not given.
    std::optional<int> distance = {};
    /// Takes the mean in place of a roll.
    bool theoretical = false;
};

struct DamageRecord {
    /// What the target is left with, possibly below 0; an absent value stays as it is.
    Hp hp = {};
    std::optional<DeliveredData> kHpSpecial = {};
    // The bounds of what all the shots of the attack take
    std::optional<Range> toDamageArmor = {};
    std::optional<Range> toDamageLife = {};
};

DamageRecord calculateDamage(const BattleRules& rules, const DamageQuery& query);

AttackPreview previewAttack(const BattleRules& rules, DamageQuery query);

} // namespace orbivane::battle
