/*
 * Lists the units that await a place and lets the player drag each by its portrait onto a square.
 * A touch on a row's grip runs through `beginDrag`, `dragTo` and `endDrag`, which share `_drag`:
 * it is set exactly while a portrait follows the finger. The model names the squares that are open
 * to a unit, takes the placement and tells when the battle can start, while this window finds the
 * square under the finger. After a placement `refresh` brings the rows and the start button in
 * line with the model.
 */
#include "GameViews/Battle/Controls/ArrangeWindow.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Board/Badges.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Board/Framing.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <cmath>
#include <fmt/core.h>

namespace orbivane::battle {
namespace {

constexpr float windowWidth = 420;
constexpr float windowInset = 5;
constexpr float listWidth = 384;
constexpr float listTop = 92;
constexpr engine::Size startSize{300, 92};
constexpr float startLift = 68;
/// Between the list's sign that it goes on and the start button.
constexpr float signGap = 4;
/// The list's chevrons still lie at its very edges, the upper one on the title bar's lower edge:
/// the list has yet to leave them strips of its own, as other lists do, which shortens it.
constexpr ui::ScrollSignOptions listSigns{.gap = 0};

// A row, from its top left corner
constexpr float rowPitch = 150;
constexpr Vec2 namePlace{14, 20};
constexpr Vec2 avatarPlace{66, 88};
constexpr float avatarSide = 104;
// Covers the portrait with a margin around it; the rest of the row starts no drag.
constexpr Bounds gripBox{0, 4, 128, 146};
constexpr Vec2 firstStatPlace{146, 49};
constexpr Vec2 statPitch{110, 26};
constexpr int statsPerColumn = 4;
// One length for each column of statistics, so there is room for two columns of `statsPerColumn`,
// eight options in all.
constexpr float statLengths[] = {82, 106};
constexpr float placedAlpha = 0.5f;
/// A drop counts only near a square's middle, so that a unit never lands on the neighbour of the
/// square the player aims at; the same size in every row.
constexpr engine::Size dropBox{squareSize.width / 2, squareSize.height / 2};

Node& addAvatar(Group& group, const TileUnit& unit, Vec2 position) {
    const std::string path = unit.unit->avatarPath();
    return ui::createImageRect({.group = group,
                                .image = path.empty() ? ui::blankImage : path,
                                .x = position.x,
                                .y = position.y,
                                .width = avatarSide,
                                .height = avatarSide});
}

// For a spacesuit the hero's own speed or shot count is added to the suit's: 3 and 2 read as 5. A
// value without a plain number counts as 0 there. All else shows the option's own text with its
// sign.
std::string statText(const TileUnit& unit, const InfoOption& info) {
    const Value value = info.currentOptionValue(unit.unit.get());
    const auto hero = GameModel::instance().hero();
    const bool addsHero =
        info.option() == features::speed || info.option() == features::shootsCount;
    if (hero && addsHero && unit.isSpacesuit())
        return numberText(value.plainNumber().value_or(0) + hero->currentValue(info.option()));
    return ui::upper(info.withSign(value.text()));
}

void createArrangeInfoView(Group& row, const TileUnit& unit) {
    int place = 0;
    for (const ResourceType option : GameObject::battleArrangeInfoOptions()) {
        const int column = place / statsPerColumn;
        // The place is counted before the checks below, so an option that the unit lacks leaves a
        // gap and the others keep the same spot in every row.
        const int line = place++ % statsPerColumn;
        const auto holder = unit.unit->selfUpdateObjectForType(option);
        if (!holder || !holder->getCurrentObjectForOption(option))
            continue;
        const InfoOption info = holder->createInfoOption(option);
        createPlate(row, {.position = firstStatPlace +
                                      Vec2{statPitch.x * float(column), statPitch.y * float(line)},
                          .icon = info.optionIconParams().iconPath(),
                          .text = statText(unit, info),
                          .iconSide = 27,
                          .textSize = 19,
                          .length = statLengths[column]});
    }
}

/// A mending weapon besides the first, whose figures the damage row shows: a suit's first-aid kit,
/// or the Tinker's healer beside its welder.
const GameWeapon* secondAid(const TileUnit& unit) {
    const auto& weapons = unit.tileWeaponStandarts;
    // `std::next` must not step past the end of an empty list.
    if (weapons.empty())
        return nullptr;
    const auto aid =
        std::ranges::find_if(std::next(weapons.begin()), weapons.end(),
                             [](const TileWeapon& slot) { return isMending(*slot.weapon); });
    return aid == weapons.end() ? nullptr : aid->weapon.get();
}

/// The mending stands beside the unit's name, where no statistic does.
void addSecondAid(Group& row, const TileUnit& unit) {
    const GameWeapon* aid = secondAid(unit);
    if (!aid)
        return;
    const InfoOption info = aid->createInfoOption(features::damage);
    // In the second column, at 146 + 110 = 256 across, but on the line of the name, which `addRow`
    // narrows to make room for it.
    createPlate(row, {.position = Vec2{firstStatPlace.x + statPitch.x, namePlace.y},
                      .icon = info.optionIconParams().iconPath(),
                      .text = statText(unit, info),
                      .iconSide = 27,
                      .textSize = 19,
                      .length = statLengths[1]});
}

// Answers nothing when there is no refusal. Only the text about the ground has a slot for the
// unit's name; it is known only at run time, so fmt checks its format then and throws if it is
// malformed.
std::optional<std::string> refusalText(const TileUnit& unit, PlacementRefusal refusal) {
    switch (refusal) {
    case PlacementRefusal::enemySide:
        return LOC("battle.dropOnEnemySide");
    case PlacementRefusal::taken:
        return LOC("battle.dropOnTaken");
    case PlacementRefusal::ground:
        return fmt::format(fmt::runtime(LOC("battle.dropOnGround")), unit.unit->name());
    case PlacementRefusal::none:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string recruitName(const TileUnit& unit) {
    return "recruit-" + unit.unit->uniqId();
}

// The window keeps bare pointers to the units and its touch handlers refer to them, so the units
// must outlive it.
ArrangeWindow::ArrangeWindow(BattleViewModel& model, BoardView& board,
                             std::vector<const TileUnit*> units)
    : _model(model), _board(board), _units(std::move(units)) {
    gameui::followScreen(*this, [this] { build(); });
}

// Builds everything from scratch and may run again when the screen changes. A running drag ends
// first, while its portrait and the list still exist; `_rows` is emptied along with the nodes that
// it points to.
void ArrangeWindow::build() {
    endDrag();
    clear();
    _rows.clear();

    const bool isRobbery = _model.gameType() == GameType::robberMode;
    const float windowLeft = screenW - originX() - windowWidth - windowInset;
    // Nothing of the board lies under the window: the player sees what the army will face.
    standWithin(_board, roomLeftOf(windowLeft));
    auto& window = gameui::createDefaultWindow(
        {.group = this,
         .name = "placement",
         .x = windowLeft + windowWidth / 2,
         .y = centerY,
         .width = windowWidth,
         .height = visibleH() - 2 * windowInset,
         .caption = ui::Caption{.text = ui::upper(LOC(isRobbery ? "battle.placeUnitForRobber"
                                                                : "battle.placeUnits")),
                                .size = 32},
         .close = false});
    const Bounds frame = window.frame();
    // What the list leaves free beneath it: half the start button above its middle, 68 + 46 = 114
    // points, then the scroll sign and the gap.
    const float listBottom =
        startLift + startSize.height / 2 + ui::scrollSignDepth(listSigns) + signGap;
    _scrollView =
        &window.content().add<engine::ScrollView>({.y = frame.top + listTop,
                                                   .width = listWidth,
                                                   .height = frame.height() - listTop - listBottom,
                                                   .anchor = anchors::top,
                                                   .showsScrollBar = true});
    for (const TileUnit* unit : _units)
        addRow(*unit);
    // Set after the rows are in, since the length follows from their number: four rows make 600
    // points.
    _scrollView->setScrollLength(rowPitch * float(_rows.size()));
    ui::addScrollSigns(*_scrollView, listSigns);

    _buttonStartBattle = &gameui::createBigOvalButton(
        {.group = window.content(),
         .name = "startBattle",
         .y = frame.bottom - startLift,
         .width = startSize.width,
         .height = startSize.height,
         .caption = {.text = LOC(isRobbery ? "battle.startRobber" : "battle.startBattle"),
                     .size = 32},
         .isOrange = true,
         .onpress = [this] { _model.startBattle(); }});
    // Needs both the rows and the start button, so it comes at the end.
    refresh();
}

void ArrangeWindow::addRow(const TileUnit& unit) {
    auto& row = _scrollView->content().add<Group>({.y = rowPitch * float(_rows.size())});
    row.add<Rectangle>(Bounds{4, 4, listWidth - 10, rowPitch - 4}, Color::hex(0x8fc3c8, 0.08f))
        .cornerRadius = 8;
    // With a second aid the name gets 256 - 28 = 228 points, and ends 14 short of that plate's
    // place; without one it gets 384 - 42 = 342.
    ui::createText({.group = row,
                    .text = unit.unit->name(),
                    .x = namePlace.x,
                    .y = namePlace.y,
                    .font = pFont::button,
                    .align = anchors::left,
                    .maxWidth = secondAid(unit) ? firstStatPlace.x + statPitch.x - 2 * namePlace.x
                                                : listWidth - 3 * namePlace.x});
    addAvatar(row, unit, avatarPlace);
    createArrangeInfoView(row, unit);
    addSecondAid(row, unit);

    auto& grip = row.add<Rectangle>(gripBox, colors::clear);
    grip.name = recruitName(unit);
    grip.onTouch([this, &unit, &grip](const Touch& event) { return touch(unit, grip, event); });
    // Added last, because the row's own place was reckoned from the number of rows before it.
    _rows.push_back({&unit, &row, &grip});
}

// A placed unit keeps its row, but dimmed and with its grip closed, so it cannot be dragged from
// the list a second time.
void ArrangeWindow::refresh() {
    for (const Row& row : _rows) {
        const bool awaitsPlace = _model.awaitsPlace(*row.unit);
        row.group->alpha = awaitsPlace ? 1 : placedAlpha;
        row.grip->isTouchEnabled = awaitsPlace;
    }
    _buttonStartBattle->enabled(_model.canStartBattle());
}

// Answers whether the touch was used. A touch that finds no open square for the unit starts no
// drag and is answered with false, without taking the focus.
bool ArrangeWindow::touch(const TileUnit& unit, Node& grip, const Touch& touch) {
    if (touch.began())
        beginDrag(unit);
    if (!_drag)
        return false;
    if (touch.began())
        grip.takeFocus();
    // Runs for the closing touch too, so the drop is judged by where the finger was lifted.
    dragTo(toLocal(touch.position));
    if (!touch.isOver())
        return true;

    // The last unit's drop begins the battle, which closes this window.
    const Vec2 onBoard = _drag->onBoard;
    const auto square = endDrag();
    if (!square)
        explainRefusal(unit, onBoard);
    else if (_model.placeUnit(unit, *square)) {
        playSound(sounds::interface::clickTap);
        if (!isRemoved())
            refresh();
    }
    return true;
}

// Half the drop box to either side is a quarter of a square: were a square 100 wide, a drop would
// count less than 25 from its middle.
bool ArrangeWindow::isNearMiddle(Vec2 onBoard, Position square) const {
    const Vec2 offset = onBoard - _board.footing(square).centre;
    return std::abs(offset.x) < dropBox.width / 2 && std::abs(offset.y) < dropBox.height / 2;
}

// Searches the whole board, not just the open squares, for the one that was aimed at. A drop near
// no square's middle passes in silence, as does one for which the model gives no refusal.
void ArrangeWindow::explainRefusal(const TileUnit& unit, Vec2 onBoard) {
    for (int column = 1; column <= boardWidth; ++column)
        for (int row = 1; row <= boardHeight; ++row) {
            const Position square{column, row};
            if (!isNearMiddle(onBoard, square))
                continue;
            if (const auto why = refusalText(unit, _model.placementRefusal(unit, square)))
                _board.showMessage(_model.tileAtPosition(square), {.title = *why});
            return;
        }
}

void ArrangeWindow::beginDrag(const TileUnit& unit) {
    // Ends a drag that is still running, so that no second portrait is left behind and the list
    // does not stay locked.
    endDrag();
    std::vector<Position> squares = _model.selectArrangeTilesForUnit(unit);
    if (squares.empty())
        return;
    // The list must not scroll along while the finger carries the portrait.
    _scrollView->isLocked = true;
    _drag = Drag{std::move(squares), &addAvatar(*this, unit, {})};
}

// Needs a running drag. The point comes in this window's coordinates and goes by way of the stage
// into the board's, in which the squares are measured.
void ArrangeWindow::dragTo(Vec2 point) {
    _drag->avatar->moveTo(point);
    const Vec2 onBoard = _drag->onBoard = _board.toLocal(toStage(point));
    const auto isUnderFinger = [&](Position square) { return isNearMiddle(onBoard, square); };
    // The old square is let go before the new one is sought, so at most one is marked and none
    // once the finger leaves the open squares.
    if (const auto before = std::exchange(_drag->hovered, std::nullopt))
        _board.setHovered(*before, false);
    if (const auto square = std::ranges::find_if(_drag->squares, isUnderFinger);
        square != _drag->squares.end()) {
        _drag->hovered = *square;
        _board.setHovered(*square, true);
    }
}

// May be called without a drag, as the first `build` does before there is a list: it then answers
// nothing and touches nothing. The answer is also empty when the finger was over no open square.
std::optional<Position> ArrangeWindow::endDrag() {
    const auto drag = std::exchange(_drag, std::nullopt);
    if (!drag)
        return std::nullopt;
    drag->avatar->remove();
    _scrollView->isLocked = false;
    _model.clearArrangeTiles();
    return drag->hovered;
}

} // namespace orbivane::battle
