#include "GameViews/Tutorial/StartBattleView.hpp"

#include "GameUi/Fade.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Controls/ActionMenuView.hpp"
#include "GameViews/Tutorial/StartBattleViewModel.hpp"
#include "Utils/Locales.hpp"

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

// Before the scale of the row
constexpr float heroRadius = 128;
constexpr float enemyRadius = 101;
/// How far a window reaches below the feet of its figure.
constexpr float footRoom = 48;
constexpr float emptySquareRadius = 100;
constexpr float weaponRadius = 56;

constexpr engine::Size promptSize{520, 84};
constexpr float promptLift = 58;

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

} // namespace

void StartBattleView::create() {
    battle::BattleStage& self = *this;
    _study = &makeModel<StartBattleViewModel>(params().gameEvent, self);
    _study->launchStudy = [this](int step) {
        // The enemy in front would stand on the square that the second step asks for, to the eye,
        // though the square lies above it as every square on offer does: it is seen through, until
        // the swordsman who walks there is seen through it as the unit that acts.
        keepSeenThrough(beforeTheGoal, step == 2);
        Group& screen = addManualScreen(*this, manualFor(step));
        // A ring around the weapons must not stand over empty ground while they still rise.
        if (step == weaponStep)
            actionMenu().whenSelectorShown(holdManualScreen(screen));
    };
    stage(*_study, tutorialStaging());
}

void StartBattleView::gameStarted() {
    BattleView::gameStarted();
    auto& catcher = add<Group>({.name = "guide"});
    gameui::createFade({.group = catcher, .color = colors::clear}).alpha = 1;
    auto& prompt = gameui::createDefaultWindow({.group = catcher,
                                                .x = centerX,
                                                .y = screenH - promptLift,
                                                .width = promptSize.width,
                                                .height = promptSize.height,
                                                .close = false,
                                                .ignoreTouch = true});
    ui::createText({.group = prompt.content(),
                    .text = LOC("startbattle.begin"),
                    .size = 30,
                    .color = pColor::yellow,
                    .maxWidth = promptSize.width - 2 * gameui::frameEdge});
    catcher.onTouch([this, &catcher](const Touch& touch) {
        if (touch.ended()) {
            playSound(sounds::interface::clickTap);
            catcher.remove();
            _study->beginStudy();
        }
        return true;
    });
}

void StartBattleView::keepSeenThrough(Position square, bool isKept) {
    for (const battle::TileUnit* unit : model().getUnits())
        if (unit->position == square)
            board().keepSeenThrough(*unit, isKept);
}

ManualWindow StartBattleView::windowOn(Position square, float radius, Callback callback) const {
    const battle::Footing footing = board().footing(square);
    const Vec2 middle = footing.centre - Vec2{0, (radius - footRoom) * footing.figureScale};
    return {.box = around(middle, radius * footing.figureScale), .callback = std::move(callback)};
}

ManualOptions StartBattleView::manualFor(int step) {
    const Callback proceed = [this] { _study->completeStudy(); };
    ManualOptions manual{.title = LOC("startbattle.t_" + std::to_string(step))};
    switch (step) {
    case 1:
        manual.titleBox = {440, 120, 1080, 290};
        manual.windows = {windowOn(swordsman, heroRadius, proceed)};
        break;
    case 2:
        manual.titleBox = {600, 90, 1300, 295};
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
        for (const Position enemy : enemies)
            manual.windows.push_back(
                windowOn(enemy, enemyRadius, [this, enemy] { _study->completeStudy(enemy); }));
        break;
    case weaponStep:
        manual.titleBox = {700, 340, 1300, 600};
        manual.windows = {windowOn(captain, heroRadius, {}),
                          {.box = around(battle::ActionMenuView::weaponButtonPlace(captainsWeapons,
                                                                                   captainsWeapons),
                                         weaponRadius),
                           .callback = proceed}};
        break;
    default:
        manual.titleBox = {80, 230, 760, 520};
        manual.windows = {{.box = {enemyLineX, originY(), screenW - originX(), screenH - originY()},
                           .isRound = false}};
        manual.callback = proceed;
    }
    return manual;
}

} // namespace orbivane::tutorial
