/// The scene of a battle: the stage on which the rules show the board, the controls and the result.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Board/Staging.hpp"

namespace orbivane::battle {

class ActionMenuView;
class BoardView;
class ShipPanel;
class TurnLine;

class BattleView : public gameui::Scene, protected BattleStage {
public:
    using Scene::Scene;

    const BattleViewModel& model() const { return *_model; }

protected:
    void create() override;
    /// Builds the scene around a model, and starts that.
    void stage(BattleViewModel& model, Staging staging);
    const BoardView& board() const { return *_board; }
    BoardView& board() { return *_board; }
    ActionMenuView& actionMenu() const { return *_actionMenu; }

    void gameStarted() override;

private:
    // The screen
    void didHide() override;
    void onAnswer(const ViewAnswer& answer) override;
    bool sceneManualOnPressClose() override;
    void setCovered(bool isCovered) override;
    void createBackButton();
    void updateTurnLine();
    void updateBackButton();

    // The board
    void createTileView(const TileData& tile) override;
    void createUnitView(const TileUnit& unit) override;
    void updateTileTypeInfo(const TileData& tile, bool animated) override;
    void updateHp(const BoardObject& object) override;
    void updateResponse(const TileData& tile, int chance) override;
    void setColorForObject(Tint tint, const BoardObject& object) override;
    void turnToX(const TileUnit& unit, int column) override;
    void wakeUp(const TileUnit& unit) override;
    void showAttackInfo(const BoardObject& defender, const AttackPreview& preview) override;
    void hideAttackInfo(const BoardObject& defender) override;
    void selectUnitForTilesDamageData(const TileUnit& unit) override;
    void showBattleResultAlert(const BoardObject& object, const ResultInfo& message) override;

    // Controls and windows
    void showActionMenuForUnit(const ActionMenu& menu) override;
    void hideActionMenu() override;
    void lockControls(bool locked) override;
    void showTopPanelView(const ShipPrices& prices) override;
    void hideTopPanelView() override;
    /// Shrinks the board as far as the figures of its far rows need to stand clear of the ship's
    /// panel, or of the line that says what the unit that acts may do. It keeps that size from
    /// the ship's turn into the units', so that the board does not jump as the turn passes.
    void standBelowTopLine(Millis time);
    void showArrangeWindow(const std::vector<const TileUnit*>& units) override;
    void closeArrangeWindow() override;
    void battleDidFinishGameWithParams(BattleResult result) override;

    // Animations
    void moveTileUnitToTileData(const Step& step, Callback done) override;
    void shootFromObjectToObject(const Shot& shot, Callback onHit, Callback onComplete) override;
    void doDamageToObject(const Hurt& hurt, Callback done) override;
    void shootRobber(const TileUnit& robber, const TileData& container, Callback done) override;
    void bombRobberContainer(const TileData& container, Callback done) override;

    // Leaving
    void restorePanels() override;
    SceneChanger sceneChanger() const override;

    BattleViewModel* _model = nullptr;
    BoardView* _board = nullptr;
    ActionMenuView* _actionMenu = nullptr;
    TurnLine* _turnLine = nullptr;
    /// From the first turn on, the board stands below the ship's panel or the turn's line.
    bool _hasBegun = false;
    // These two are null in a battle that has none.
    ShipPanel* _shipPanel = nullptr;
    Node* _backButton = nullptr;
    Handle<Node> _arrangeView;
    bool _isLocked = false;
    /// Whether a dialog or window lies over the battle.
    bool _isCovered = false;
};

} // namespace orbivane::battle
