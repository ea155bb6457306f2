/// Those who fight: the units on the board, and the player's ship in orbit.
#pragma once

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameViews/Battle/Rules/BattleRules.hpp"
#include "GameViews/Battle/Rules/BoardObject.hpp"
#include "GameViews/Battle/Rules/TimedEffect.hpp"

#include <algorithm>

namespace orbivane::battle {

/// Unit-tiles stand still and are hostile to both armies.
enum class Side { me = 1, enemy, ship, unittiles };

bool areHostile(Side a, Side b);

/// An object in the blast around a target. Its `area` is its ring: 2 next to the target.
struct BlastEntry {
    BoardObject* attackedObject = nullptr;
    int area = 1;
};

/// Weapons count from 1, here as everywhere.
class Combatant : public BoardObject {
public:
    /// Null only for one who has no weapon at all.
    const GameWeapon* getCurrentWeapon() const;
    /// The number of the current weapon among the standard ones; 1 when it is none of them.
    int currentWeaponIndex() const;
    /// Null when there is no such weapon.
    TileWeapon* standardSlot(int number);
    int countOfWeaponStandart() const { return int(tileWeaponStandarts.size()); }
    int attackRange() const;

    /// The first effect of that kind, or null.
    const TileDamageData* effect(WeaponEffect option) const;
    bool hasTileDamageDataOption(WeaponEffect option) const { return effect(option) != nullptr; }

    /// With the current weapon when none is given.
    virtual int numberOfShoots(const GameWeapon* weapon = nullptr) const = 0;
    /// May exceed 100.
    virtual double hitEnemyPercent(const BoardObject& target) const = 0;
    /// Rolls for one shot.
    virtual bool canHitEnemy(const BoardObject& target) const = 0;

    /// Changes while the unit is taken over.
    Side owner = Side::me;
    /// Walking or firing.
    bool bIsInAction = false;
    std::vector<TileWeapon> tileWeaponStandarts;
    /// The current slot.
    TileWeapon* tileWeapon = nullptr;
    /// In the order of their arrival.
    std::vector<TileDamageData> currentTilesDamageData;
    /// What the previewed attack will strike besides its target.
    std::vector<BlastEntry> neighbours;

protected:
    Combatant(Side side, const ArmedObject& armed);
};

class TileUnit final : public Combatant {
public:
    TileUnit(Side side, std::shared_ptr<GameUnit> gameUnit, const BattleRules& rules);

    // Health. The `GameUnit` keeps its own values until the settlement.

    Hp getHp() const override { return _hp; }
    Hp maxHp() const override;
    /// Takes the values that are given and that the unit has, none below 0.
    void setHp(const Hp& hp);
    double hpPercent() const;

    // What it is

    bool is(ResourceType kind) const { return unit->unitType() == kind; }
    bool isSpacesuit() const { return is(ResourceTypes::stock::spacesuits); }
    bool isPolzun() const { return is(ResourceTypes::units::polzun); }
    bool isGray(std::initializer_list<std::string_view> ids) const;
    bool isMomGray() const { return isGray({"18", "27"}); }
    /// The radiation pipe, which no shot brings below 1 armour, and which then bursts.
    bool isTrubaTile() const;
    bool isAboutToBurst() const { return isTrubaTile() && !died && _hp.kHpArmor == 1; }
    /// An iglun that blasts around itself in place of attacking.
    bool isBlastingIglun() const;
    bool canAct() const { return !died && !hasTileDamageDataOption(WeaponEffect::paralyzed); }

    // Ranges and chances

    int movementRange() const;
    bool canWalkOverTile(const TileData& tile) const;
    double response() const { return unit->currentValue(features::response); }
    double accuracy(const GameWeapon& weapon, int distance) const;
    int numberOfShoots(const GameWeapon* weapon = nullptr) const override;
    double hitEnemyPercent(const BoardObject& object) const override;
    bool canHitEnemy(const BoardObject& object) const override;

    /// Clears the flags of a round.
    void resetRound();

    // Special weapons

    TileWeapon* specialSlot(int number);
    /// The number of the first special that delivers the effect; 0 when there is none.
    int specialWeaponForOption(WeaponEffect option) const;
    /// The same, but 0 also when it is used up or the unit carries any effect.
    int usableSpecial(WeaponEffect option) const;

    const std::shared_ptr<GameUnit> unit;
    std::vector<TileWeapon> tileWeaponSpecials;
    /// Holds the robbery tool during a robbery.
    TileWeapon toolSlot;

    // The flags of a round
    bool movedThisTurn = false;
    bool attackedThisTurn = false;
    bool waitedTurn = false;
    bool repeatedAttack = false;
    /// An obstacle that an enemy is on its way to break.
    std::optional<Position> tilePositionForCustomAttack;

    /// Such a body leaves no trophy.
    bool diedByRocket = false;
    /// The options that the battle's record gave it, which the save has to repeat.
    engine::Record givenOptions;

private:
    const BattleRules& _rules;
    Hp _hp;
};

/// Never a target, and never misses.
class TileShip final : public Combatant {
public:
    explicit TileShip(const ArmedObject& ship) : Combatant(Side::ship, ship) {}

    Hp getHp() const override { return {.kHpArmor = 1000}; }
    Hp maxHp() const override { return getHp(); }
    int numberOfShoots(const GameWeapon* = nullptr) const override { return 1; }
    double hitEnemyPercent(const BoardObject&) const override { return 100; }
    bool canHitEnemy(const BoardObject&) const override { return true; }

    /// The energy that a shot of the gun takes.
    int gunPrice() const;
    bool isCharged() const { return powerPercent >= fullCharge; }
    /// How many more attacks of the player's units the gun waits for.
    int attacksUntilCharged() const {
        return (std::max(fullCharge - powerPercent, 0) + chargePerAttack - 1) / chargePerAttack;
    }

    static constexpr int fullCharge = 100;
    /// Each attack of the player's units, or special that ends a turn, adds this.
    static constexpr int chargePerAttack = 25;
    int powerPercent = fullCharge;
};

} // namespace orbivane::battle
