/*
 * Shows the controls of the acting combatant's turn and passes their taps to the battle's model.
 * `show` sets the whole menu from one `ActionMenu`: the game's type decides between waiting,
 * robbing and neither, and the actor's owner and weapon count decide whether the selector stands.
 * The selector outlives a `show` as long as the weapon count stays the same, and just its content
 * is filled anew. The static geometry methods work from the same constants as the layout, so they
 * answer the resting places even while the selector is still rising.
 */
#include "GameViews/Battle/Controls/ActionMenuView.hpp"

#include "GameUi/Fade.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Controls/Locking.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"
#include "Utils/ui/Label.hpp"

namespace orbivane::battle {
namespace {

// The menu's origin is the middle of the screen's bottom edge. Nothing reaches up to the board.
constexpr engine::Size buttonSize{314, 100};
// From the lower right corner of the visible screen to the button's middle: it leaves 167 - 157 =
// 10 points at the side and 57 - 50 = 7 below.
constexpr Vec2 buttonInset{167, 57};

constexpr float selectorWidthPerWeapon = 138;
constexpr float selectorHeight = 160;
// The middle of the window, which so spans from 33 + 80 = 113 points above the screen's edge to 47
// below it.
constexpr float selectorY = -33;
/// The selector stands in the screen's lower edge, which cuts its lower band: its buttons stand
/// high enough in it that each button's word reads whole above that edge.
constexpr float weaponY = -65;
constexpr float weaponPitch = 120;
constexpr float weaponSide = 76;
constexpr float weaponIconSide = 48;
/// Each button's word sits under it, clear of the lower edge of the screen.
constexpr float weaponWordY = -16;
constexpr float weaponWordSize = 17;
constexpr float weaponWordRoom = selectorWidthPerWeapon - 12;

std::string iconOf(const GameWeapon& weapon) {
    return "weapon-" + weapon.viewParams().image;
}

// Weapons count from 1 and the flags from 0. A weapon beyond the end of the flags counts as able
// to shoot: with two flags, weapon 3 has index 2 and answers true.
bool canShoot(const ActionMenu& menu, int weapon) {
    const auto index = std::size_t(weapon - 1);
    return index >= menu.weaponsCanShoots.size() || menu.weaponsCanShoots[index];
}

// Spreads the buttons evenly around the menu's middle: two weapons stand at -60 and 60, three at
// -120, 0 and 120.
float weaponX(int weapon, int count) {
    return (float(weapon) - float(count + 1) / 2) * weaponPitch;
}

} // namespace

// The higher of the selector and the corner button sets the reach: max(80 + 33, 57 + 50) = 113
// points above the lower edge.
float ActionMenuView::top() {
    const float reach =
        std::max(selectorHeight / 2 - selectorY, buttonInset.y + buttonSize.height / 2);
    return screenH - originY() - reach;
}

// `_corner` must be declared before `_waitButton` in the class, since `addButton` already puts the
// button into it while the members are being initialised.
ActionMenuView::ActionMenuView(BattleViewModel& model)
    : _model(model), _corner(add<Group>()),
      _waitButton(addButton("wait", "weapon-skipTurn", [this] { _model.onActionSkipTurn(); })) {
    isVisible = false;
    gameui::followScreen(*this, [this] {
        moveTo({centerX, screenH - originY()});
        _corner.moveTo(Vec2{visibleW() / 2, 0} - buttonInset);
    });
}

Vec2 ActionMenuView::weaponButtonPlace(int weapon, int count) {
    return {centerX + weaponX(weapon, count), screenH - originY() + weaponY};
}

// The sides are those of the button, so a long word, which may take up to `weaponWordRoom`, can
// reach past them. The lower edge is half a text size under the word's middle.
Bounds ActionMenuView::weaponButtonWithWord(int weapon, int count) {
    const Vec2 button = weaponButtonPlace(weapon, count);
    return {button.x - weaponSide / 2, button.y - weaponSide / 2, button.x + weaponSide / 2,
            screenH - originY() + weaponWordY + weaponWordSize / 2};
}

// Both corner buttons are made here and share one place, so `show` must not leave the two visible
// together.
gameui::DefaultButton& ActionMenuView::addButton(const std::string& buttonName,
                                                 const std::string& icon, Callback onpress) {
    return gameui::createDefaultButton(
        {.group = _corner,
         .name = buttonName,
         .width = buttonSize.width,
         .height = buttonSize.height,
         .caption = {.size = 32, .color = pColor::darkbrown, .align = anchors::right},
         .iconParams = {.icon = icon, .tint = pColor::black, .offset = {0, -4}},
         .offset = {.x = buttonSize.width / 2 - 38, .y = -5},
         .onpress = std::move(onpress)});
}

void ActionMenuView::show(const ActionMenu& menu) {
    isVisible = true;
    if (_robberyButton)
        _robberyButton->remove();
    // Hidden first, because robbery and study leave it so; only `showWaitButton` brings it back.
    _waitButton.isVisible = false;

    const GameType type = _model.gameType();
    if (type == GameType::robberMode)
        showRobberyButton(menu);
    else if (type != GameType::studyMode)
        showWaitButton(menu);

    if (type != GameType::robberMode && menu.actor.owner == Side::me &&
        menu.actor.countOfWeaponStandart() > 1)
        showSelector(menu);
    else
        removeSelector();
    // Comes last, so that it also reaches the buttons that were made just above.
    lock(false);
}

// A callback that still waits for the selector is kept, and is called when a later selector has
// risen.
void ActionMenuView::hide() {
    isVisible = false;
    removeSelector();
}

void ActionMenuView::lock(bool isLocked) {
    lockButtons(*this, isLocked);
}

void ActionMenuView::showWaitButton(const ActionMenu& menu) {
    const TileUnit* unit = menu.actor.asUnit();
    // The first time the button offers to wait; a unit that has waited already can only skip. An
    // actor that is no unit gets the word for waiting.
    _waitButton.setText(LOC(unit && unit->waitedTurn ? "weapon-skipTurn" : "weapon-waitTurn"));
    _waitButton.isVisible = true;
}

void ActionMenuView::showRobberyButton(const ActionMenu& menu) {
    const GameWeapon* tool = menu.actor.getCurrentWeapon();
    if (!tool)
        return;
    _robberyButton = addButton("rob", iconOf(*tool), [this] { _model.onActionRobber(); });
    _robberyButton->setText(LOC(tool->viewParams().title));
    _robberyButton->enabled(canShoot(menu, 1));
}

void ActionMenuView::showSelector(const ActionMenu& menu) {
    // The window's width is fixed when it is made, so another count needs a new window: going from
    // two weapons to three finds 4 children where 6 are due.
    const int count = menu.actor.countOfWeaponStandart();
    // A button and its word for each weapon.
    if (_selector && int(_selector->content().childCount()) != 2 * count)
        removeSelector();
    // Relies on the handle being empty once its window has been removed.
    if (!_selector) {
        _selector = gameui::createDefaultWindow({.group = this,
                                                 .y = selectorY,
                                                 .width = selectorWidthPerWeapon * float(count),
                                                 .height = selectorHeight,
                                                 .close = false});
        _isSelectorInPlace = false;
        _selector->show({.animate = gameui::Animate::fromDown, .onComplete = [this] {
                             _isSelectorInPlace = true;
                             // The callback is taken out before it is called, so it runs once and
                             // may itself ask for the next selector.
                             callIfSet(std::exchange(_onSelectorInPlace, {}));
                         }});
    }

    // Filled anew even when the window stays, since the icons, the words, the current weapon and
    // what can shoot may all have changed.
    _selector->content().clear();
    int number = 0;
    for (const TileWeapon& slot : menu.actor.tileWeaponStandarts) {
        ++number;
        auto& button = ui::createButton({.group = _selector->content(),
                                         .name = "weapon" + std::to_string(number),
                                         .x = weaponX(number, count),
                                         .y = weaponY - selectorY,
                                         .width = weaponSide,
                                         .height = weaponSide,
                                         .image_default = ui::buttonImage("btn-round-cool"),
                                         .image_over = ui::buttonImage("btn-round-cool-p"),
                                         .over_pos = {0, 4},
                                         .enabled = canShoot(menu, number)});
        const bool isCurrent = number == menu.actor.currentWeaponIndex();
        Image& icon = ui::createImageRect({.group = button.drawContent(),
                                           .image = ui::buttonImage(iconOf(*slot.weapon)),
                                           .y = -3,
                                           .width = weaponIconSide,
                                           .height = weaponIconSide,
                                           .tint = isCurrent ? pColor::white : pColor::black});
        ui::createText({.group = _selector->content(),
                        .text = LOC(slot.weapon->viewParams().title),
                        .x = weaponX(number, count),
                        .y = weaponWordY - selectorY,
                        .size = weaponWordSize,
                        .color = pColor::white,
                        .maxWidth = weaponWordRoom,
                        .shadow = ui::Shadow{1, 1},
                        .name = "weaponWord" + std::to_string(number)});
        gameui::markChosen(button, isCurrent);
        // A weapon that is taken rebuilds the selector; one that is put away only goes dark.
        button.onpress = [this, number, &icon, &button] {
            // `icon` and `button` belong to the selector's content, which a taken weapon has
            // rebuilt by now; so they are touched only after a false answer.
            if (!_model.onActionAttack(number)) {
                icon.color = pColor::black;
                gameui::markChosen(button, false);
            }
        };
    }
}

void ActionMenuView::removeSelector() {
    _isSelectorInPlace = false;
    if (_selector)
        _selector->remove();
}

// One callback can wait at a time: a second replaces the first. `then` must be set, as it may be
// called at once.
void ActionMenuView::whenSelectorShown(Callback then) {
    if (_selector && _isSelectorInPlace)
        return then();
    _onSelectorInPlace = std::move(then);
}

} // namespace orbivane::battle
