/// All that the rules ask of the scene. The stage shows things and never changes them.
#pragma once

#include "GameModel/Navigation.hpp"
#include "GameModel/Results.hpp"
#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

/// What the cell under an object says. The first five are for squares, the last two for units.
enum class Tint { normal, attack, heal, movement, placement, selected, unselected };

/// What an attack would do to one object, ready to show.
struct AttackPreview {
    /// The effect that the object would get, which is shown in place of the numbers.
    std::optional<WeaponEffect> effect = {};
    /// From 0 to 100.
    int accuracy = 100;
    /// The bounds of the whole attack, without sign, the smaller first.
    int low = 0;
    int high = 0;
    bool isMending = false;
    /// It mends life alone, which reads with a heart, as on the unit's card; armour with a wrench.
    bool mendsLifeOnly = false;
    /// It falls on what a blast, a chain or a splash reaches beyond the aimed square, and reads as
    /// less than the aimed square's own.
    bool isSpread = false;
    /// It harms a unit of the attacker's own side, as a blast with friendly fire may: the player
    /// must read it as a warning, not as one more enemy hit.
    bool harmsOwnSide = false;
};

struct ActionMenu {
    /// A unit, or the ship.
    const Combatant& actor;
    /// Whether each standard weapon has a target, in their order; during a robbery the tool alone.
    /// A weapon without an entry is available.
    std::vector<bool> weaponsCanShoots = {};
    /// Whether each standard weapon reaches an enemy, or an ally to mend, not only rocks and
    /// crates.
    std::vector<bool> weaponsReachUnits = {};
};

/// Negative amounts: repair and aiming in metals, control in minerals. 0 is not on offer.
struct ShipPrices {
    int repair = 0;
    int aiming = 0;
    int control = 0;
};

enum class StepKind { walk, teleport, instant };

/// While it is shown the unit's position is still the square that it leaves.
struct Step {
    const TileUnit& tileUnit;
    Position to = {};
    StepKind kind = StepKind::walk;
    bool theLastMovement = true;
};

struct Shot {
    const GameWeapon& weapon;
    /// A unit, or the ship, which fires from above the target (its rocket from the top left).
    const Combatant& unitAttacker;
    /// Where the effect starts: the attacker, or for a blast's hit the main target.
    const BoardObject& from;
    /// Where it lands.
    const BoardObject& attackedObject;
    /// A hit or a miss; none for a blast's hit.
    std::optional<bool> willDamage = {};
    /// A unit mends itself, by its own means or the ship's.
    bool forHill = false;
    bool shootOnNeighbours = false;
};

/// The object already has its new health.
struct Hurt {
    const BoardObject& attackedObject;
    /// False shows nothing.
    bool willDamage = true;
    bool willKilled = false;
    bool selfBombShoot = false;
    bool forHill = false;
};

struct BattleResult {
    std::string title = {};
    ObjectList resultItems = {};
    bool enemyWin = false;
    /// For the window's close button; leaves the battle.
    Callback onComplete = {};
};

/// Changes the scene at once, with the usual fade.
using SceneChanger = std::function<void(ViewName, ViewData)>;

class BattleStage {
public:
    // The board. Calls for a unit that has no view, or no longer has one, must do nothing.

    virtual void createTileView(const TileData& tile) = 0;
    /// Only for a living unit on the board; its effects follow in a call of their own.
    virtual void createUnitView(const TileUnit& unit) = 0;
    /// Draws the square's present type; grass has neither picture nor badge.
    virtual void updateTileTypeInfo(const TileData& tile, bool animated) = 0;
    virtual void updateHp(const BoardObject& object) = 0;
    /// The chance of robbing a container, in percent.
    virtual void updateResponse(const TileData& tile, int chance) = 0;
    virtual void setColorForObject(Tint tint, const BoardObject& object) = 0;
    virtual void turnToX(const TileUnit& unit, int column) = 0;
    /// An enemy that slept through the robbery starts its idle animation.
    virtual void wakeUp(const TileUnit& unit) = 0;
    virtual void showAttackInfo(const BoardObject& defender, const AttackPreview& preview) = 0;
    virtual void hideAttackInfo(const BoardObject& defender) = 0;
    /// The unit's list of effects has changed.
    virtual void selectUnitForTilesDamageData(const TileUnit& unit) = 0;
    /// A message that floats up from the object.
    virtual void showBattleResultAlert(const BoardObject& object, const ResultInfo& message) = 0;

    // Controls and windows

    virtual void showActionMenuForUnit(const ActionMenu& menu) = 0;
    virtual void hideActionMenu() = 0;
    /// Dims the controls while a walk or a shot runs.
    virtual void lockControls(bool locked) = 0;
    virtual void showTopPanelView(const ShipPrices& prices) = 0;
    virtual void hideTopPanelView() = 0;
    virtual void showArrangeWindow(const std::vector<const TileUnit*>& units) = 0;
    virtual void closeArrangeWindow() = 0;
    virtual void gameStarted() = 0;
    virtual void battleDidFinishGameWithParams(BattleResult result) = 0;

    // Animations. Each callback is to be called once, at once or later; several may run together.

    virtual void moveTileUnitToTileData(const Step& step, Callback done) = 0;
    /// `onComplete` follows `onHit`, when the attacker's own animation is over too.
    virtual void shootFromObjectToObject(const Shot& shot, Callback onHit, Callback onComplete) = 0;
    virtual void doDamageToObject(const Hurt& hurt, Callback done) = 0;
    virtual void shootRobber(const TileUnit& robber, const TileData& container, Callback done) = 0;
    /// The blast with which the alarm destroys one container.
    virtual void bombRobberContainer(const TileData& container, Callback done) = 0;

    // Leaving

    /// Makes the battle the active screen again, after a dialog.
    virtual void restorePanels() = 0;
    /// The answer must still work when this scene is gone: the shuttle's launch ends with it.
    virtual SceneChanger sceneChanger() const = 0;

protected:
    ~BattleStage() = default;
};

} // namespace orbivane::battle
