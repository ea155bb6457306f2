/// A weapon of a unit or of the ship, and the damage that one attack with it does.
#pragma once

#include "BusinessLayer/BaseObjects/BaseResources/BaseWeapon.hpp"
#include "BusinessLayer/GameObjects/GameObject.hpp"

namespace orbivane {

struct AttackRequest {
    int distance = 1;
    /// The ring of the target: 1 is the square aimed at.
    int area = 1;
    /// Takes the mean of the damage range instead of rolling.
    bool theoretical = false;
    double numberOfShoots = 1;
};

/// Amounts are not rounded, are negative for mending, and absent where the weapon has no share.
struct AttackDamage {
    std::optional<double> kHpArmor = {};
    std::optional<double> kHpLife = {};
    /// Only the square aimed at gets the effect.
    std::optional<DeliveredData> kHpSpecial = {};
    /// What the lowest and the highest roll would do over all the shots.
    struct {
        std::optional<Range> kHpArmor = {};
        std::optional<Range> kHpLife = {};
    } theoreticalAttackInfo = {};
};

struct WeaponOptions {
    bool canCheckResponse = false;
    bool canDestroyArmor = false;
    bool canDestroyLife = false;
    bool canHillArmor = false;
    bool canHillLife = false;
    std::optional<WeaponEffect> specialOption = {};
};

class GameWeapon : public GameObject {
public:
    GameWeapon(const DefinitionData& data, const engine::Record& currentParams);
    GameWeapon(const DefinitionData& data, const engine::Record& currentParams,
               const WeaponMount& mount);

    ResourceType unitType() const override { return ResourceTypes::weapon; }
    std::string name() const override { return definition().title(); }

    const WeaponInfo& info() const { return definition().info(); }
    int attackArea() const { return definition().attackArea(); }
    int attackDistance() const { return definition().attackDistance(); }
    int shoots() const { return definition().mount().shoots; }
    /// Uses in one battle; -1 for no limit.
    int count() const { return definition().mount().count; }
    int strikes() const { return definition().mount().strikes; }
    const std::optional<DeliveredData>& deliveredData() const { return info().deliveredData; }
    bool friendlyFire() const { return info().friendlyFire; }
    bool damageDistributionIndepended() const { return info().damageDistributionIndepended; }
    bool damageLifeFirst() const { return info().damageLifeFirst; }

    /// The percentage of the damage that goes to an option.
    std::optional<double> damageDistribution(ResourceType type) const;
    bool canDestroyOption(ResourceType type) const;
    bool canHillOption(ResourceType type) const;
    WeaponOptions weaponOptions() const;

    /// The chance to hit in percent; none for a weapon without an accuracy list.
    std::optional<double> accuracyAtDistance(int distance) const;
    bool isAccuracyDecrementAtDistance() const;
    /// The current damage of one shot.
    std::optional<Range> damageRange() const;
    AttackDamage calculateDamage(const AttackRequest& request) const;

    /// An upgrade of the consumption raises the damage and the energy with it.
    void finishUpdateForOptionType(ResourceType type) override;

private:
    const BaseWeapon& definition() const { return static_cast<const BaseWeapon&>(baseObject()); }
};

/// The damage icon that shows what kind of weapon this is; empty for a kind without its own.
std::string weaponInfoIcon(const std::string& weaponId);

} // namespace orbivane
