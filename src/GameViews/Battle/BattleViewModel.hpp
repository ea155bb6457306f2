/// A battle as its scene sees it: the state to draw, and what the player can do.
///
/// An action that is refused changes nothing and answers false.
#pragma once

#include "GameModel/ViewModel.hpp"
#include "GameViews/Battle/Rules/BattleStage.hpp"
#include "GameViews/Battle/Rules/Placement.hpp"
#include "GameViews/Battle/Rules/ShipSupport.hpp"

namespace orbivane::battle {

class Battle;

/// What the battle is waiting for.
enum class Prompt {
    /// An animation, the enemy, a dialog or the guide.
    nothing,
    placement,
    ship,
    unit,
    /// The battle is decided.
    finished,
};

class BattleViewModel : public ViewModel {
public:
    /// Calls nothing on the stage yet.
    BattleViewModel(std::shared_ptr<GameEvent> gameEvent, BattleStage& stage,
                    BattleRules rules = {});
    BattleViewModel(const BattleViewModel&) = delete;
    BattleViewModel& operator=(const BattleViewModel&) = delete;
    ~BattleViewModel() override;

    /// Draws the board and everybody on it, and opens the placement or resumes the fight.
    void build();

    // The place; known before `build`

    /// Empty for the surface of the current planet.
    const std::string& map() const;
    /// Whose backdrop and obstacles to draw; null only when the galaxy has no such type.
    virtual std::shared_ptr<const PlanetType> planetType() const;
    /// Null when the ship takes no part.
    const TileShip* tileUnitShip() const;
    bool hasBackButton() const;

    // The state

    GameType gameType() const;
    Prompt prompt() const;
    /// 0 in the first round.
    int turns() const;
    /// The position must be on the board.
    const TileData& tileAtPosition(Position position) const;
    /// In turn order, the dead included.
    std::vector<const TileUnit*> getUnits() const;
    /// Null before the fight begins.
    const TileUnit* selectedUnit() const;
    /// Whether the ship's targets are marked.
    bool isShipAiming() const;
    /// Whether a unit or the ship is in the middle of a move or a shot.
    bool isBusy() const;

    // Placement

    /// False once it is placed, or has dropped out because another spacesuit was.
    bool awaitsPlace(const TileUnit& unit) const;
    /// Marks the squares that the unit may be dropped on, until `clearArrangeTiles`.
    std::vector<Position> selectArrangeTilesForUnit(const TileUnit& unit);
    void clearArrangeTiles();
    /// Placing the last unit closes the window and begins the fight, within the call.
    bool placeUnit(const TileUnit& unit, Position position);
    /// Why the unit may not go on that square of the board.
    PlacementRefusal placementRefusal(const TileUnit& unit, Position position) const;
    bool canStartBattle() const;
    /// Begins without the units that are not placed.
    bool startBattle();

    // Fighting

    /// A tap on a square, or on the unit that stands there.
    bool onReleaseTouch(Position position);
    /// The selector's button of a standard weapon; true when that weapon's targets are now marked.
    bool onActionAttack(int index);
    /// Waits, skips, or passes up the ship's phase.
    bool onActionSkipTurn();
    /// Robs the first container in reach.
    bool onActionRobber();
    bool selectShipGun();
    /// By the image name of the weapon: "repair", "aiming" or "control".
    bool selectShipWeapon(std::string_view key);
    /// Why the ship's gun ("gun") or another help cannot be had in this phase.
    ShipRefusal shipRefusal(std::string_view key) const;

    // Dialogs

    /// Whether the back button is on offer: only while one of the player's units waits for orders.
    bool canLeave() const;
    /// Pauses, and asks whether to leave.
    bool backButtonTapped();
    /// The scene passes on whatever a window over it hands back.
    virtual void handleAnswer(const ViewAnswer& answer);

    /// The rules underneath, for those who play by program.
    Battle& battle() { return *_battle; }
    const Battle& battle() const { return *_battle; }

private:
    std::unique_ptr<Battle> _battle;
};

} // namespace orbivane::battle
