#include "GameViews/Battle/Rules/Damage.hpp"

#include "Engine/Core/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::battle {

namespace {

/// What a shot does to armour, or to life.
struct Part {
    std::optional<double> amount = {};
    Range range = {};

    double value() const { return amount.value_or(0); }
    void scale(const TileDamageData& effect) {
        if (amount)
            amount = effect.calculateHpValue(*amount);
        range = {effect.calculateHpValue(range.min), effect.calculateHpValue(range.max)};
    }
};

/// What becomes of armour, or of life.
struct Pool {
    std::optional<double> left = {};
    std::optional<Range> range = {};
};

struct Outcome {
    Pool armor = {};
    Pool life = {};
};

Range operator+(Range a, Range b) {
    return {a.min + b.min, a.max + b.max};
}

/// No fraction counts as nothing.
int roundAwayFromNothing(double value) {
    if (value != 0 && std::abs(value) < 1)
        return value > 0 ? 1 : -1;
    return roundToInt(value);
}

std::optional<int> rounded(std::optional<double> value) {
    return value ? std::optional(roundAwayFromNothing(*value)) : std::nullopt;
}

std::optional<Range> rounded(std::optional<Range> range) {
    if (!range || range->max == 0)
        return {};
    return Range{double(roundAwayFromNothing(range->min)),
                 double(roundAwayFromNothing(range->max))};
}

/// The player's preview shows the staged range, so that what it promises is what the hit deals.
void stage(const StagedDamage& staged, const DamageQuery& query, Part& part) {
    if (!part.amount || *part.amount < 0)
        return;
    if (query.attacker.owner != Side::enemy) {
        part.amount = engine::random().between(staged.playerLow, staged.playerHigh);
        const double shots = query.attacker.numberOfShoots(&query.weapon);
        part.range = {staged.playerLow * shots, staged.playerHigh * shots};
    } else if (query.area == 1) {
        part.amount = staged.enemyHit;
    }
}

/// A target with only one of the two takes both parts on it, unless they are independent.
Pool onLonePool(int held, const Part& own, const Part& other, bool isIndependent) {
    if (isIndependent)
        return {held - own.value(), own.range};
    return {held - own.value() - other.value(), own.range + other.range};
}

/// The range of what may break through the first pool into the second.
std::optional<Range> overflow(Range range, int held) {
    return range.max > held ? std::optional(Range{1, range.max - held}) : std::nullopt;
}

Outcome lifeFirst(Hp hp, const Part& armor, const Part& life) {
    const double left = hp.life() - life.amount.value_or(armor.value());
    return {.armor = {left < 0 ? 0 : hp.armor(), overflow(life.range, hp.life())},
            .life = {std::max(left, 0.0), life.range}};
}

Outcome armorFirst(Hp hp, const Part& armor, const Part& life) {
    const double armorLeft = hp.armor() - armor.amount.value_or(life.value());
    const double lifeLeft = hp.life() + std::min(armorLeft, 0.0);
    return {.armor = {std::max(armorLeft, 0.0), armor.range},
            .life = {lifeLeft, lifeLeft < 0 ? life.range : overflow(armor.range, hp.armor())}};
}

Outcome shared(Hp hp, const Part& armor, const Part& life, bool carriesOver) {
    double armorLeft = hp.armor() - armor.value();
    double lifeLeft = hp.life() - life.value();
    if (armorLeft < 0 && carriesOver)
        lifeLeft += std::exchange(armorLeft, 0);
    return {.armor = {lifeLeft < 0 ? 0 : armorLeft, armor.range}, .life = {lifeLeft, life.range}};
}

Outcome distribute(const BattleRules& rules, const DamageQuery& query, const Part& armor,
                   const Part& life) {
    const Hp hp = query.target.getHp();
    const bool isIndependent = query.weapon.damageDistributionIndepended();
    const bool isShip = query.attacker.owner == Side::ship;

    if (hp.kHpArmor && hp.life() == 0)
        return {.armor = onLonePool(hp.armor(), armor, life, isIndependent)};
    if (hp.armor() == 0)
        return hp.kHpLife ? Outcome{.life = onLonePool(hp.life(), life, armor, isIndependent)}
                          : Outcome();
    if (query.weapon.damageLifeFirst() && rules.hasExoticWeapons && !isShip)
        return isIndependent ? lifeFirst(hp, armor, life) : Outcome();
    if (isIndependent)
        return armorFirst(hp, armor, life);
    return shared(hp, armor, life, isShip || life.range.max > 0);
}

void mend(Pool& pool, std::optional<int> held, std::optional<int> most, const Part& part) {
    if (most && part.amount)
        pool = {std::min<double>(held.value_or(0) - *part.amount, *most), part.range};
}

} // namespace

DamageRecord calculateDamage(const BattleRules& rules, const DamageQuery& query) {
    const int distance =
        query.distance.value_or(distanceBetween(query.attacker.position, query.target.position));
    const AttackDamage dealt = query.weapon.calculateDamage(
        {.distance = rules.stagedDamage ? 1 : distance,
         .area = query.area,
         .theoretical = query.theoretical,
         .numberOfShoots = double(query.attacker.numberOfShoots(&query.weapon))});
    Part armor{dealt.kHpArmor, dealt.theoreticalAttackInfo.kHpArmor.value_or(Range())};
    Part life{dealt.kHpLife, dealt.theoreticalAttackInfo.kHpLife.value_or(Range())};
    if (!armor.amount && !life.amount)
        return {.kHpSpecial = dealt.kHpSpecial};
    if (rules.stagedDamage) {
        stage(*rules.stagedDamage, query, armor);
        stage(*rules.stagedDamage, query, life);
    }

    const Hp hp = query.target.getHp();
    const WeaponOptions options = query.weapon.weaponOptions();
    Outcome outcome;
    if (options.canDestroyArmor || options.canDestroyLife) {
        const TileUnit* unit = query.target.asUnit();
        if (unit && unit->hasTileDamageDataOption(WeaponEffect::protected_))
            return {.hp = hp, .toDamageArmor = Range(), .toDamageLife = Range()};
        for (const TileDamageData* effect : {unit ? unit->effect(WeaponEffect::defense) : nullptr,
                                             query.attacker.effect(WeaponEffect::aiming)}) {
            if (effect) {
                armor.scale(*effect);
                life.scale(*effect);
            }
        }
        outcome = distribute(rules, query, armor, life);
    }
    if (isMending(query.weapon)) {
        const Hp most = query.target.maxHp();
        mend(outcome.armor, hp.kHpArmor, most.kHpArmor, armor);
        mend(outcome.life, hp.kHpLife, most.kHpLife, life);
    }
    return {.hp = {rounded(outcome.armor.left), rounded(outcome.life.left)},
            .kHpSpecial = dealt.kHpSpecial,
            .toDamageArmor = rounded(outcome.armor.range),
            .toDamageLife = rounded(outcome.life.range)};
}

AttackPreview previewAttack(const BattleRules& rules, DamageQuery query) {
    query.theoretical = true;
    const DamageRecord damage = calculateDamage(rules, query);

    const Range armor = damage.toDamageArmor.value_or(Range());
    const Range life = damage.toDamageLife.value_or(Range());
    Range total = armor + life;
    if (query.weapon.damageDistributionIndepended() && damage.toDamageArmor && damage.toDamageLife)
        total = {std::max(armor.min, life.min), std::max(armor.max, life.max)};

    const int first = std::abs(roundToInt(total.min));
    const int second = std::abs(roundToInt(total.max));
    const double chance = std::ceil(query.attacker.hitEnemyPercent(query.target));
    return {.effect = damage.kHpSpecial ? std::optional(damage.kHpSpecial->option) : std::nullopt,
            .accuracy = std::min(int(chance), 100),
            .low = std::min(first, second),
            .high = std::max(first, second),
            .isMending = total.min < 0,
            .mendsLifeOnly = life.min < 0 && !(armor.min < 0)};
}

} // namespace orbivane::battle
