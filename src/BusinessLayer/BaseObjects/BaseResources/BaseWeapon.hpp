/// The definition of a weapon: its reach, its aim and what a hit does.
#pragma once

#include "BusinessLayer/BaseObjects/BaseObject.hpp"

namespace orbivane {

/// The effects that a hit can leave on its target; the battles interpret them.
enum class WeaponEffect {
    all,
    selfbomb,
    aiming,
    invisible,
    protected_,
    defense,
    paralyzed,
    teleport,
    selftesla,
    cloud,
    radiation,
    selfsting,
    selfflame,
    telepat,
    control,
};

/// The effect's name in data files, saves and asset paths.
std::string_view effectName(WeaponEffect effect);
std::optional<WeaponEffect> effectNamed(std::string_view name);

/// The effect that a weapon delivers.
struct DeliveredData {
    WeaponEffect option = WeaponEffect::all;
    /// How many turns it lasts; none for ever.
    std::optional<int> turns = {};
    struct {
        /// The percentage by which the effect changes damage.
        double damage = 0;
        double accuracy = 0;
    } attack = {};

    static DeliveredData fromRecord(const engine::Record& record);
    engine::Record toRecord() const;
};

struct WeaponInfo {
    /// Percent of the damage: a row for each ring around the target, a column for each distance.
    std::vector<std::vector<double>> attack = {};
    /// The chance to hit in percent, from distance 1.
    std::vector<double> accuracy = {};
    /// The percentage of the damage that goes to each option; a negative one mends it.
    std::map<ResourceType, double> damageDistribution = {};
    std::optional<DeliveredData> deliveredData = {};

    bool friendlyFire = false;
    bool damageDistributionIndepended = false;
    bool damageLifeFirst = false;
    bool onActionSkipTurn = false;
    bool prepareSelf = false;
    bool preparedForMovement = false;
    bool excludeAttackTileData = false;
};

/// How an owner carries a weapon: one entry of its `weaponsStandart` or `weaponsSpecial`.
struct WeaponMount {
    int shoots = 1;
    /// Uses in one battle; -1 for no limit.
    int count = -1;
    int strikes = 1;
    /// Replaces the weapon's own sounds.
    std::optional<SoundParams> soundParams = {};

    static WeaponMount fromParams(const engine::Record& params);
};

class BaseWeapon : public BaseObject {
public:
    BaseWeapon(const DefinitionData& data, const WeaponMount& mount);

    const std::string& title() const { return _title; }
    const WeaponInfo& info() const { return _info; }
    const WeaponMount& mount() const { return _mount; }

    /// The number of rings that a hit covers, at least 1.
    int attackArea() const;
    /// The reach in squares, at least 1.
    int attackDistance() const;

private:
    void buildOptions(const DefinitionData& data);

    std::string _title;
    WeaponInfo _info;
    WeaponMount _mount;
};

} // namespace orbivane
