/*
 * Runs the tutorial battle: an ordinary battle view with its own staging, over which guide screens
 * are laid step by step. Once the game has started, a prompt waits for a tap and then lets the
 * model begin its study. The model calls launchStudy with a step number, manualFor builds the
 * matching title and windows from where the figures stand on the board, and a tap on the right
 * place reports back through completeStudy. At the end the model calls showEnding, which shows the
 * result for a while and then runs the callback it was given.
 */
#include "GameViews/Tutorial/StartBattleView.hpp"

#include "GameUi/Fade.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Controls/ActionMenuView.hpp"
#include "GameViews/Tutorial/StartBattleViewModel.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane::tutorial {
namespace {

using battle::Position;

// Where the guide finds what it speaks of
constexpr Position swordsman{4, 4};
constexpr Position swordsmansGoal{6, 4};
constexpr Position beforeTheGoal{6, 5};
constexpr Position marksman{2, 5};
constexpr Position captain{3, 4};
constexpr Position enemies[] = {{5, 2}, {6, 3}, {5, 5}, {6, 5}};
constexpr int captainsWeapons = 3;
/// The step that rings the captain's third weapon.
constexpr int weaponStep = 5;
constexpr float enemyLineX = 835;
constexpr float seeThroughAlpha = 0.2f;

// Before the scale of the row
constexpr float heroRadius = 128;
constexpr float enemyRadius = 101;
/// How far a window reaches below the feet of its figure.
constexpr float footRoom = 48;
constexpr float emptySquareRadius = 100;
/// Between a figure's health badge and the ring around its window.
constexpr float badgeRoom = 6;
/// Points between the places at which a window is asked whether it shows a badge.
constexpr float badgeSampleSpacing = 2;
constexpr float weaponRadius = 56;

constexpr engine::Size promptSize{520, 84};
// The prompt is 84 high, so with its centre 58 above the bottom of the content its lower edge
// keeps 16 points clear.
constexpr float promptLift = 58;
constexpr engine::Size endingSize{760, 180};
constexpr float bannerTextSize = 30;
constexpr float bannerLineHeight = 36;
/// Long enough to read the two lines of how the ridge ended.
constexpr Millis endingTime = 4s;

// Fields of the geometry and the staging that are not named here keep their defaults. The shot
// looks are changed entry by entry for the same reason: those of other weapons stay as they were.
battle::Staging tutorialStaging() {
    using battle::ShotLook;
    battle::Staging staging{
        .geometry = {.rowFactor = 0.825f, .edgeAngle = 59, .spreadsFarRows = false},
        .walksBriskly = false,
        .plainHurtTime = 0ms,
        .actorIsHurtSilently = false,
        .attacksByWeapon = false,
        .alternatesFirePoints = true,
        .scattersBlastShots = true,
        .unmarkedEffects = {WeaponEffect::all, WeaponEffect::teleport},
        .unmarkedEffectEndsList = false,
        .ghostsOverOwnSide = true,
        .hasControlSign = false};
    staging.shotLooks["3"] = ShotLook::singleRocket;
    staging.shotLooks["5"] = ShotLook::greenBeam;
    staging.shotLooks["20"] = ShotLook::stackedBeam;
    for (const char* exotic : {"21", "22", "23", "24", "25", "26", "27"})
        staging.shotLooks.erase(exotic);
    return staging;
}

Bounds around(Vec2 centre, float radius) {
    return Bounds{centre.x, centre.y, centre.x, centre.y}.grown(radius);
}

// Tells whether a point lies in the clear part of a window. For a round one that is the circle
// only, though its taps are taken in the whole box.
bool shows(const ManualWindow& window, Vec2 point) {
    return window.isRound ? (point - window.box.center()).length() <= window.box.width() / 2
                          : window.box.contains(point);
}

/// The least round window that holds the circle and the box whole: it grows towards the corner
/// that lies furthest out, and keeps all of the circle.
Bounds aroundBoth(Vec2 centre, float radius, const Bounds& box) {
    for (bool isWhole = false; !isWhole;) {
        isWhole = true;
        for (const Vec2 corner : box.corners())
            if (const float distance = (corner - centre).length(); distance > radius + 0.01f) {
                // With a radius of 100 and a corner 140 away, the circle grows to 120 and its
                // centre moves 20 towards the corner. The corner is then 120 away, and so is the
                // far side of the old circle, which therefore stays inside.
                const float grown = (radius + distance) / 2;
                centre = centre + (corner - centre) * ((grown - radius) / distance);
                radius = grown;
                isWhole = false;
            }
    }
    return around(centre, radius);
}

} // namespace

void StartBattleView::create() {
    battle::BattleStage& self = *this;
    _study = &makeModel<StartBattleViewModel>(params().gameEvent, self);
    // Both callbacks are set before the battle is staged, so the model has them by the time the
    // study begins.
    _study->launchStudy = [this](int step) {
        // The enemy in front would stand on the square that the second step asks for, to the eye,
        // though the square lies above it as every square on offer does: it is seen through.
        if (step == 2) {
            // Both changes last until the step is completed, when the callback in manualFor undoes
            // them.
            setFigureAlpha(beforeTheGoal, seeThroughAlpha);
            board().holdSquareWhole(swordsmansGoal);
        }
        Group& screen = addManualScreen(*this, manualFor(step));
        // A ring around the weapons must not stand over empty ground while they still rise.
        if (step == weaponStep)
            actionMenu().whenSelectorShown(holdManualScreen(screen));
    };
    _study->showEnding = [this](bool isWon, Callback then) { showEnding(isWon, std::move(then)); };
    stage(*_study, tutorialStaging());
}

void StartBattleView::gameStarted() {
    BattleView::gameStarted();
    auto& catcher = add<Group>({.name = "guide"});
    gameui::createFade({.group = catcher, .color = colors::clear}).alpha = 1;
    showBanner(catcher, LOC("startbattle.begin"), {centerX, screenH - promptLift}, promptSize);
    // Every touch is swallowed, but only its end starts the study, so the press that dismisses the
    // prompt never reaches the board or the first guide screen halfway.
    catcher.onTouch([this, &catcher](const Touch& touch) {
        if (touch.ended()) {
            playSound(sounds::interface::clickTap);
            catcher.remove();
            _study->beginStudy();
        }
        return true;
    });
}

void StartBattleView::showEnding(bool isWon, Callback then) {
    // The badges would read as the window's own under its edges.
    board().coverReadings(true);
    auto& ending = add<Group>({.name = "ending"});
    // The last taps of the fight land on the lines, not on the board.
    gameui::createFade({.group = ending, .color = colors::clear}).alpha = 1;
    ending.onTouch([](const Touch&) { return true; });
    showBanner(ending, LOC(isWon ? "startbattle.won" : "startbattle.lost"), {centerX, centerY},
               endingSize);
    // The callback waits for the time alone; taps neither hurry it nor stop it.
    after(endingTime, std::move(then));
}

void StartBattleView::showBanner(Group& group, const std::string& text, Vec2 centre,
                                 engine::Size size) {
    // The window ignores touches so that they reach the group around it, whose handler decides
    // what a tap does.
    auto& banner = gameui::createDefaultWindow({.group = group,
                                                .x = centre.x,
                                                .y = centre.y,
                                                .width = size.width,
                                                .height = size.height,
                                                .close = false,
                                                .ignoreTouch = true});
    // One line is squeezed into the frame; more wrap inside it.
    const engine::Size room{size.width - 2 * gameui::frameEdge,
                            size.height - 2 * gameui::frameEdge};
    // Fewer than 72 points of room inside the frame means a single line. The prompt, 84 high,
    // falls under that as soon as the frame's edge is more than 6 wide.
    const bool isOneLine = room.height < bannerLineHeight * 2;
    ui::createText({.group = banner.content(),
                    .text = text,
                    .width = isOneLine ? 0 : room.width,
                    .size = bannerTextSize,
                    .color = pColor::yellow,
                    .text_align = TextAlign::center,
                    .maxWidth = room.width,
                    .maxHeight = isOneLine ? 0 : room.height});
}

// A square without a figure is no error: nothing is faded then. A unit may also have no view,
// hence the null check.
void StartBattleView::setFigureAlpha(Position square, float opacity) {
    for (const battle::TileUnit* unit : model().getUnits())
        if (battle::UnitView* figure = board().unitViewOf(*unit);
            figure && unit->position == square)
            figure->fadeTo(opacity);
}

ManualWindow StartBattleView::windowOn(Position square, float radius, Callback callback) const {
    const battle::Footing footing = board().footing(square);
    // The window is raised so that it ends just below the feet. For a hero at a scale of 0.5 the
    // radius is 64 and the centre lies (128 - 48) * 0.5 = 40 above the footing, which leaves 24
    // below it.
    const Vec2 middle = footing.centre - Vec2{0, (radius - footRoom) * footing.figureScale};
    ManualWindow window{.box = around(middle, radius * footing.figureScale),
                        .callback = std::move(callback)};
    // The figure's own numbers show whole in its window: cut by the edge, "140" reads as "40".
    for (const battle::TileUnit* unit : model().getUnits())
        if (const battle::UnitView* figure = board().unitViewOf(*unit);
            figure && unit->position == square)
            if (const auto badge = figure->hpBadgeBox())
                window.box = aroundBoth(middle, radius * footing.figureScale,
                                        badge->grown(badgeRoom * footing.figureScale));
    return window;
}

// Widens windows so that no health badge is cut by an edge. Each badge, with some room around it,
// is covered with a grid of points, and a point counts as lit if it lies in at least one window. A
// badge that is wholly dark or wholly lit is left alone, even if two windows light it between
// them.
void StartBattleView::holdBadgesWhole(std::vector<ManualWindow>& windows) const {
    for (const battle::TileUnit* unit : model().getUnits()) {
        const battle::UnitView* figure = board().unitViewOf(*unit);
        const auto badge = figure ? figure->hpBadgeBox() : std::nullopt;
        if (!badge)
            continue;
        const Bounds room = badge->grown(badgeRoom * figure->yScale);
        std::vector<Vec2> points;
        for (float y = room.top; y <= room.bottom; y += badgeSampleSpacing)
            for (float x = room.left; x <= room.right; x += badgeSampleSpacing)
                points.push_back({x, y});
        const auto litBy = [&points](const ManualWindow& window) {
            return std::ranges::count_if(points,
                                         [&window](Vec2 point) { return shows(window, point); });
        };
        const auto isLit = [&windows](Vec2 point) {
            return std::ranges::any_of(
                windows, [point](const ManualWindow& window) { return shows(window, point); });
        };
        // With no windows at all no point is lit, so this also keeps the search for the widest
        // below from running on an empty list.
        if (std::ranges::none_of(points, isLit) || std::ranges::all_of(points, isLit))
            continue;
        // The window that already lights most of the badge needs to grow least; on a tie the first
        // one is taken.
        ManualWindow& widest = *std::ranges::max_element(windows, {}, litBy);
        widest.box = widest.isRound ? aroundBoth(widest.box.center(), widest.box.width() / 2, room)
                                    : widest.box.united(room);
    }
}

ManualOptions StartBattleView::manualFor(int step) {
    const Callback proceed = [this] {
        // The step is read when the player taps, and before completeStudy, which may move the
        // study on. The enemy made see-through for the second step becomes solid again here, and
        // the held square is released.
        if (_study->studyStep() == 2) {
            setFigureAlpha(beforeTheGoal, 1);
            board().holdSquareWhole(std::nullopt);
        }
        _study->completeStudy();
    };
    ManualOptions manual{.title = LOC("startbattle.t_" + std::to_string(step))};
    switch (step) {
    case 1:
        manual.titleBox = {440, 120, 1080, 290};
        manual.windows = {windowOn(swordsman, heroRadius, proceed)};
        break;
    case 2:
        manual.titleBox = {600, 90, 1300, 295};
        // The swordsman is only shown here; the study goes on with a tap on the empty square,
        // which has no figure and so is framed around its own centre.
        manual.windows = {windowOn(swordsman, heroRadius, {}),
                          {.box = around(board().footing(swordsmansGoal).centre, emptySquareRadius),
                           .callback = proceed}};
        break;
    case 3:
        manual.titleBox = {50, 180, 690, 360};
        manual.windows = {windowOn(marksman, heroRadius, proceed)};
        break;
    case 4:
        manual.titleBox = {90, 180, 730, 400};
        // Each enemy may be chosen, so its window hands its own square to the model instead of
        // using the common callback.
        for (const Position enemy : enemies)
            manual.windows.push_back(
                windowOn(enemy, enemyRadius, [this, enemy] { _study->completeStudy(enemy); }));
        break;
    case weaponStep:
        manual.titleBox = {700, 340, 1300, 600};
        // The captain is only shown, and the tap belongs to his third weapon. Its window starts as
        // a circle of 56 around the button and grows until the button's word fits in too.
        manual.windows = {
            windowOn(captain, heroRadius, {}),
            {.box = aroundBoth(
                 battle::ActionMenuView::weaponButtonPlace(captainsWeapons, captainsWeapons),
                 weaponRadius,
                 battle::ActionMenuView::weaponButtonWithWord(captainsWeapons, captainsWeapons)),
             .callback = proceed}};
        break;
    default:
        manual.titleBox = {80, 230, 760, 520};
        // The window runs from the enemies' line to the visible right edge and over the full
        // visible height. It has no callback of its own, so a tap inside it falls through to the
        // veil's, and a tap anywhere goes on.
        manual.windows = {{.box = {enemyLineX, originY(), screenW - originX(), screenH - originY()},
                           .isRound = false}};
        manual.callback = proceed;
    }
    // This has to wait until all windows are in the list, since whether a badge is cut depends on
    // all of them together.
    holdBadgesWhole(manual.windows);
    return manual;
}

} // namespace orbivane::tutorial
