/*
 * Works out what one attack does from the weapon's definition and its current damage option.
 * calculateDamage takes a percentage from the attack table by ring and distance, rolls or averages
 * the damage range, and splits the result between armour and life by the weapon's shares. The sign
 * of a share decides whether the weapon harms or mends, and weaponOptions sums this up as flags.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Utils/Common.hpp"

#include <algorithm>
#include <map>

namespace orbivane {

namespace {

/// Counts from 1, and stays within the list, which must not be empty.
template <typename T>
const T& nearestEntry(const std::vector<T>& list, int number) {
    // Number 7 in a list of five takes the fifth entry, and 0 takes the first.
    return list[std::clamp(number, 1, int(list.size())) - 1];
}

double roll(Range damage) {
    return engine::random().between(roundToInt(damage.min), roundToInt(damage.max));
}

} // namespace

std::string weaponInfoIcon(const std::string& weaponId) {
    // Weapons that look alike share a picture.
    static const std::map<std::string, std::string> lookOf = {{"1", "1"},  {"3", "3"},  {"4", "4"},
                                                              {"8", "8"},  {"15", "3"}, {"19", "1"},
                                                              {"20", "1"}, {"23", "1"}};
    const auto look = lookOf.find(weaponId);
    return look == lookOf.end() ? "" : "info-damage-" + look->second;
}

GameWeapon::GameWeapon(const DefinitionData& data, const Record& currentParams)
    : GameWeapon(data, currentParams, WeaponMount::fromParams(currentParams)) {}

GameWeapon::GameWeapon(const DefinitionData& data, const Record& currentParams,
                       const WeaponMount& mount)
    : GameObject(std::make_unique<BaseWeapon>(data, mount), currentParams) {}

std::optional<double> GameWeapon::damageDistribution(ResourceType type) const {
    const auto& shares = info().damageDistribution;
    const auto found = shares.find(type);
    return found == shares.end() ? std::nullopt : std::optional(found->second);
}

bool GameWeapon::canDestroyOption(ResourceType type) const {
    // A missing share counts as 0 here and in canHillOption, so such a weapon neither harms nor
    // mends the option.
    return damageDistribution(type).value_or(0) > 0;
}

bool GameWeapon::canHillOption(ResourceType type) const {
    return damageDistribution(type).value_or(0) < 0;
}

WeaponOptions GameWeapon::weaponOptions() const {
    const auto& effect = deliveredData();
    return {.canCheckResponse = canDestroyOption(features::response),
            .canDestroyArmor = canDestroyOption(features::armor),
            .canDestroyLife = canDestroyOption(features::life),
            .canHillArmor = canHillOption(features::armor),
            .canHillLife = canHillOption(features::life),
            .specialOption = effect ? std::optional(effect->option) : std::nullopt};
}

std::optional<double> GameWeapon::accuracyAtDistance(int distance) const {
    if (info().accuracy.empty())
        return {};
    return nearestEntry(info().accuracy, distance);
}

bool GameWeapon::isAccuracyDecrementAtDistance() const {
    // Without an accuracy list both sides are empty optionals, and the comparison is false.
    return accuracyAtDistance(1) > accuracyAtDistance(attackDistance());
}

std::optional<Range> GameWeapon::damageRange() const {
    const Resource* damage = getCurrentObjectForOption(features::damage);
    return damage ? damage->value().range() : std::nullopt;
}

AttackDamage GameWeapon::calculateDamage(const AttackRequest& request) const {
    const auto range = damageRange();
    // A ring beyond the weapon's area counts as its outermost: ring 4 with an area of 2 is treated
    // as ring 2.
    const int area = range ? std::min(request.area, attackArea()) : request.area;
    // Filled in before the early return, so a weapon without a damage range can still deliver its
    // effect.
    AttackDamage result{.kHpSpecial = area <= 1 ? deliveredData() : std::nullopt};
    // Also keeps nearestEntry from being called on an empty list.
    if (!range || info().attack.empty() || nearestEntry(info().attack, area).empty())
        return result;

    const double percent = nearestEntry(nearestEntry(info().attack, area), request.distance);
    // Rolled once, so that armour and life get their shares of the same damage.
    const double rolled = request.theoretical ? range->mean() : roll(*range);
    const auto apportion = [&](ResourceType type, auto& amount, auto& preview) {
        const auto share = damageDistribution(type);
        if (!share)
            return;
        // A roll of 50 at 80 percent with a share of 25 deals 50 * 0.8 * 0.25 = 10. The amount is
        // for one shot; only the preview counts the shots, so a range of 40 to 60 over three shots
        // shows 24 to 36.
        const auto dealt = [&](double damage) { return damage * percent / 100 * *share / 100; };
        amount = dealt(rolled);
        preview = Range{dealt(range->min) * request.numberOfShoots,
                        dealt(range->max) * request.numberOfShoots};
    };
    apportion(features::armor, result.kHpArmor, result.theoreticalAttackInfo.kHpArmor);
    apportion(features::life, result.kHpLife, result.theoreticalAttackInfo.kHpLife);
    return result;
}

void GameWeapon::finishUpdateForOptionType(ResourceType type) {
    raiseOneLevel(type);
    if (type == features::consumption) {
        // Each raise stops at its own last level, so one option may stay behind while the others
        // go up.
        raiseOneLevel(features::damage);
        raiseOneLevel(features::energy);
    }
}

} // namespace orbivane
