/// The ship in orbit, which may do one thing for the army at the start of each round.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"

namespace orbivane::battle {

class Battle;

/// The numbers of the ship's weapons.
enum class ShipWeapon { gun = 1, repair, aiming, control };

/// Why a help of the ship cannot be had now, as the player is told beside its button.
enum class ShipRefusal {
    none,
    /// The gun fills again with the army's attacks.
    charging,
    /// Every droid has its full armour.
    nothingToRepair,
    /// The beam takes no enemy over while only one is left.
    lastEnemy,
    /// It is offered, but the player holds less than it costs.
    notEnough,
};

struct RepairQuote {
    struct Item {
        TileUnit* unit;
        int value;
    };
    std::vector<Item> units = {};
    /// In metals, one for each point.
    int totalForArmor = 0;
};

class ShipSupport {
public:
    static constexpr int aimingPrice = 10;
    static constexpr int controlPrice = 10;

    explicit ShipSupport(Battle& battle) : _battle(battle) {}

    /// Brings the player's ship into the battle.
    void join();
    /// Null when it takes no part.
    const TileShip* combatant() const { return _ship.get(); }
    bool isInAction() const { return _ship && _ship->bIsInAction; }

    // The phase

    void startMollyTurn();
    bool isPhaseOpen() const { return _isPhaseOpen; }
    /// Whether its targets are marked, and taps go to it.
    bool isAiming() const { return _isAiming; }
    /// As shown when the phase opened.
    const ShipPrices& prices() const { return _prices; }
    /// Closes the phase, and lets the round's first actor go on.
    void pass();
    /// By "gun" or the image name of the weapon; asked while the phase is open.
    ShipRefusal refusal(std::string_view key) const;

    // Its actions

    bool selectShipGun();
    bool selectShipWeapon(std::string_view key);
    void tap(Position position);

    /// Each action of the army charges the gun a little.
    void incTileUnitShipPowerPercent();

private:
    /// Differs from call to call for units of no known generation.
    RepairQuote calculateShipRepairWeapon() const;
    const GameWeapon* weapon(ShipWeapon number) const;
    bool pay(ResourceType type, int amount) const;
    void logPress(std::string_view name) const;
    /// A call for the ship's support counts, for the deed and the Honours, once it is carried out
    /// and paid: an aim that is taken back or a price that is refused calls for nothing.
    void countCall() const;

    bool repair();
    bool grantAiming();
    bool toggleAim(ShipWeapon number);
    std::vector<BoardObject*> targetsOfTap(BoardObject& tapped) const;
    void fire(BoardObject& tapped);
    void afterShot(const BoardObject& target, bool wasControl);
    void setInAction(bool isInAction);
    void stopMollyTurn();

    Battle& _battle;
    std::unique_ptr<TileShip> _ship;
    ShipPrices _prices;
    /// The repair offered when the phase opened, which is the one paid for and carried out: the
    /// player is charged and mended what the button and the line said.
    RepairQuote _repairQuote;
    bool _isPhaseOpen = false;
    bool _isAiming = false;
};

} // namespace orbivane::battle
