/// What the selected unit does in its activation, whether the player or the enemy directs it.
#pragma once

#include "Engine/Core/Lifetime.hpp"
#include "GameViews/Battle/Rules/Pathfinding.hpp"

#include <optional>

namespace orbivane::battle {

class Battle;

class UnitActions {
public:
    explicit UnitActions(Battle& battle) : _battle(battle) {}

    /// Starts, or starts anew, the unit's activation with one of its standard weapons; by
    /// default the one it opens a turn with.
    void selectUnit(TileUnit& unit, std::optional<int> weaponIndex = {});

    // The player's orders

    /// Walks there, previews an attack there, or fires the one that is previewed.
    void tap(Position position);
    /// The current weapon's button takes its marks off the board, and answers false.
    bool onActionAttack(int index);
    /// The first time a unit only lets the others go first.
    void wait();

    // For the enemy too

    /// Switches a special weapon on; false when there is none, or this switched it off.
    bool onActionSpec(int index);
    void walk(Path path, engine::Callback done);
    /// The attack must have been previewed.
    void fire(BoardObject& target);

private:
    TileUnit& actor() const;

    /// The first weapon, except for a mender of the player's whose first mode has nobody to mend.
    int openingWeapon(TileUnit& unit) const;
    void offerMoves();
    void offerTargets();
    void offerSelfBlast();
    std::vector<bool> weaponsCanShoots() const;
    std::vector<bool> weaponsReachUnits() const;

    void useOnSelf(TileWeapon& slot);
    bool armSelfBlast(TileWeapon& slot);
    bool armTeleport(TileWeapon& slot, bool wasArmed);
    bool armAimed(TileWeapon& slot);

    void moveTo(Position position);
    void popStepAndAnimate(Path path, bool isJump, engine::Callback done);
    void afterWalk();
    void afterAttack();
    bool canRepeatAttack();

    Battle& _battle;
};

} // namespace orbivane::battle
