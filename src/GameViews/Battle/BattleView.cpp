#include "GameViews/Battle/BattleView.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Popups/CornerPlaces.hpp"
#include "GameViews/Battle/Board/Backdrop.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Board/Framing.hpp"
#include "GameViews/Battle/Board/Sequences.hpp"
#include "GameViews/Battle/Controls/ActionMenuView.hpp"
#include "GameViews/Battle/Controls/ArrangeWindow.hpp"
#include "GameViews/Battle/Controls/ResultWindow.hpp"
#include "GameViews/Battle/Controls/ShipPanel.hpp"
#include "GameViews/Battle/Controls/TurnLine.hpp"

namespace orbivane::battle {
namespace {

constexpr Vec2 backButtonInset{100, 60};
/// As the result's veil comes in.
constexpr Millis resultFadeTime = 500ms;

} // namespace

// The screen

void BattleView::create() {
    BattleStage& self = *this;
    stage(makeModel<BattleViewModel>(params().gameEvent, self), {});
}

void BattleView::stage(BattleViewModel& model, Staging staging) {
    _model = &model;
    createBackdrop(*this, model);
    staging.geometry.bottomMargin += boardLift(model);
    auto& messages = add<FloatingMessages>();
    _board = &add<BoardView>(model, std::move(staging), messages);
    messages.toFront();
    if (model.hasBackButton())
        createBackButton();
    _turnLine = &add<TurnLine>(model);
    if (model.tileUnitShip()) {
        _shipPanel = &add<ShipPanel>(model);
        _board->onTapInShipsTurn([this] { _shipPanel->nudge(); });
    }
    // After the panel's own, so that it has moved to its place by then.
    gameui::followScreen(*this, [this] {
        if (_hasBegun)
            standBelowTopLine(0ms);
    });
    _actionMenu = &add<ActionMenuView>(model);
    _board->messageRoom = [this] {
        Bounds room = engine::Engine::current().screen();
        // Below the ship's panel while it shows, and below the corner where announcements come.
        room.top = std::max(_shipPanel && _shipPanel->isInSight() ? _shipPanel->bottom() : room.top,
                            gameui::corner::buttonsBottom);
        room.bottom = ActionMenuView::top();
        return room;
    };
    model.build();
}

void BattleView::didHide() {
    playMusic(sounds::music::gameMusic_1);
}

void BattleView::onAnswer(const ViewAnswer& answer) {
    _model->handleAnswer(answer);
    updateBackButton();
}

bool BattleView::sceneManualOnPressClose() {
    return _backButton != nullptr && _backButton->isVisible && _model->backButtonTapped();
}

void BattleView::setCovered(bool isCovered) {
    Scene::setCovered(isCovered);
    _isCovered = isCovered;
    // Under a dialog the arrow would read as one more way out beside its answers; it goes at once,
    // before the dialog has faded in over it.
    if (_backButton && isCovered)
        _backButton->isVisible = false;
    // A dialog's edges would cut the line of what the unit may do, the buttons that do it, and the
    // badges of the board; they stand ready below it, unseen.
    _turnLine->alpha = isCovered ? 0 : 1;
    _actionMenu->alpha = isCovered ? 0 : 1;
    _board->coverReadings(isCovered);
    updateBackButton();
}

void BattleView::createBackButton() {
    _backButton = &gameui::createOvalButton(
        {.group = this, .name = "back", .icon = "arrow_left", .onpress = [this] {
             _model->backButtonTapped();
         }});
    _backButton->isVisible = false;
    gameui::followScreen(*this, [this] {
        _backButton->moveTo(
            {screenW - originX() - backButtonInset.x, originY() + backButtonInset.y});
    });
}

void BattleView::updateBackButton() {
    if (!_backButton)
        return;
    // The rules call in the midst of their changes; they are asked once those are through.
    after(0ms, [this] {
        // The panel lies over the button's corner: it shows once the panel has faded out.
        const bool isShipsTurn = _shipPanel != nullptr && _shipPanel->isInSight();
        _backButton->isVisible = !_isCovered && _actionMenu->isVisible && !_isLocked &&
                                 !isShipsTurn && _model->gameType() != GameType::robberMode &&
                                 _model->canLeave();
    });
}

void BattleView::updateTurnLine() {
    // The ship's panel lies over the line's place; the line comes once the panel has faded out.
    const bool isShipsTurn = _shipPanel != nullptr && _shipPanel->isInSight();
    _turnLine->isVisible = _turnLine->hasWords() && !isShipsTurn;
}

// The board

void BattleView::createTileView(const TileData& tile) {
    _board->createTileView(tile);
}

void BattleView::createUnitView(const TileUnit& unit) {
    _board->createUnitView(unit);
}

void BattleView::updateTileTypeInfo(const TileData& tile, bool animated) {
    _board->updateTileTypeInfo(tile, animated);
}

void BattleView::updateHp(const BoardObject& object) {
    if (ObjectView* view = _board->viewOf(object))
        view->updateHp();
    _board->stackBadges();
}

void BattleView::updateResponse(const TileData& tile, int chance) {
    if (ObjectView* view = _board->viewOf(tile))
        view->updateResponse(chance);
    _board->stackBadges();
}

void BattleView::setColorForObject(Tint tint, const BoardObject& object) {
    _board->setColorForObject(tint, object);
}

void BattleView::turnToX(const TileUnit& unit, int column) {
    if (UnitView* view = _board->unitViewOf(unit))
        view->turnToX(column);
}

void BattleView::wakeUp(const TileUnit& unit) {
    if (UnitView* view = _board->unitViewOf(unit))
        view->idle();
}

void BattleView::showAttackInfo(const BoardObject& defender, const AttackPreview& preview) {
    _board->showAttackInfo(defender, preview);
}

void BattleView::hideAttackInfo(const BoardObject& defender) {
    if (ObjectView* view = _board->viewOf(defender))
        view->hideAttackInfo();
}

void BattleView::selectUnitForTilesDamageData(const TileUnit& unit) {
    _board->showEffects(unit);
}

void BattleView::showBattleResultAlert(const BoardObject& object, const ResultInfo& message) {
    _board->showMessage(object, message);
}

// Controls and windows

void BattleView::showActionMenuForUnit(const ActionMenu& menu) {
    _actionMenu->show(menu);
    _turnLine->say(menu);
    updateTurnLine();
    lockControls(false);
}

void BattleView::hideActionMenu() {
    _actionMenu->hide();
    _turnLine->silence();
    updateTurnLine();
    updateBackButton();
}

void BattleView::lockControls(bool locked) {
    _isLocked = locked;
    _actionMenu->lock(locked);
    if (_shipPanel)
        _shipPanel->lock(locked);
    updateBackButton();
}

void BattleView::showTopPanelView(const ShipPrices& prices) {
    if (_shipPanel) {
        _shipPanel->show(prices);
        updateTurnLine();
        _hasBegun = true;
        standBelowTopLine(ShipPanel::fadeTime);
    }
    updateBackButton();
}

void BattleView::hideTopPanelView() {
    if (_shipPanel)
        _shipPanel->hide([this] {
            updateBackButton();
            updateTurnLine();
        });
    updateBackButton();
}

void BattleView::standBelowTopLine(Millis time) {
    // The panel lies over the board, whose far figures reach up into it: they are what the ship's
    // weapons aim at. The line of a unit's turn lies within the panel's height.
    const float edge = _shipPanel ? _shipPanel->bottom() : _turnLine->bottom();
    standWithin(*_board, roomBelow(*_board, edge), time);
}

void BattleView::showArrangeWindow(const std::vector<const TileUnit*>& units) {
    closeArrangeWindow();
    playMusic(sounds::music::startBattleMusic);
    _arrangeView = add<ArrangeWindow>(*_model, *_board, units);
}

void BattleView::closeArrangeWindow() {
    if (!_arrangeView)
        return;
    _arrangeView->remove();
    standInPlace(*_board);
}

void BattleView::gameStarted() {
    playMusic(sounds::music::gameMusic_2);
    // The guide of the tutorial has its own framing, and no line.
    if (_model->gameType() != GameType::studyMode && !std::exchange(_hasBegun, true))
        standBelowTopLine(ShipPanel::fadeTime);
}

void BattleView::battleDidFinishGameWithParams(BattleResult result) {
    hideActionMenu();
    hideTopPanelView();
    _board->fadeReadings(resultFadeTime);
    showResultWindow(*this, result);
}

// Animations

void BattleView::moveTileUnitToTileData(const Step& step, Callback done) {
    playStep(*_board, step, std::move(done));
}

void BattleView::shootFromObjectToObject(const Shot& shot, Callback onHit, Callback onComplete) {
    playShot(*_board, shot, std::move(onHit), std::move(onComplete));
}

void BattleView::doDamageToObject(const Hurt& hurt, Callback done) {
    playHurt(*_board, hurt, std::move(done));
}

void BattleView::shootRobber(const TileUnit& robber, const TileData& container, Callback done) {
    playRobbery(*_board, robber, container, std::move(done));
}

void BattleView::bombRobberContainer(const TileData& container, Callback done) {
    playAlarmBlast(*_board, container, std::move(done));
}

// Leaving

void BattleView::restorePanels() {
    configurePanels();
}

SceneChanger BattleView::sceneChanger() const {
    return [](ViewName view, ViewData data) { gameui::showView(view, std::move(data)); };
}

} // namespace orbivane::battle
