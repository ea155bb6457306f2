/// An effect that a weapon has left on a unit, and the slot that counts a weapon's uses.
#pragma once

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"

namespace orbivane::battle {

struct TileDamageData {
    DeliveredData damageData = {};
    /// How often it has been aged.
    int turnsInActive = 0;

    WeaponEffect option() const { return damageData.option; }
    bool isActive() const { return !damageData.turns || turnsInActive <= *damageData.turns; }
    /// An amount of damage as the effect changes it, never below 0.
    double calculateHpValue(double damage) const;
};

/// Whether the effect is a blast that its bearer sets off around itself and survives.
bool isHarmlessToBearer(WeaponEffect effect);

struct TileWeapon {
    std::shared_ptr<GameWeapon> weapon = {};
    int activatedCount = 0;

    bool canSelect() const { return weapon->count() < 0 || activatedCount < weapon->count(); }
    bool delivers(WeaponEffect effect) const;
};

/// The classes of weapon that have rules of their own, by `GameWeapon::id`.
namespace weaponClass {
inline constexpr std::string_view rocket = "3";
inline constexpr std::string_view robberyTool = "14";
inline constexpr std::string_view bomber = "15";
inline constexpr std::string_view shipRocket = "21";
inline constexpr std::string_view selfBlast = "22";
inline constexpr std::string_view shipControl = "27";
} // namespace weaponClass

/// The variants of `weaponClass::selfBlast`, by `GameWeapon::typeId`; any other is all animation.
namespace blastVariant {
inline constexpr std::string_view radiation = "1";
inline constexpr std::string_view spores = "2";
inline constexpr std::string_view tesla = "3";
} // namespace blastVariant

/// Whether the weapon repairs armour or heals life.
bool isMending(const GameWeapon& weapon);

} // namespace orbivane::battle
