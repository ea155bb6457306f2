/*
 * Keeps one column of buttons at a time and swaps it by sliding the old one out before the next is
 * built. A request is stored first, and the end of the slide out reads it, so the latest request
 * wins. Marks are kept by key apart from the buttons, so they outlast a column and are put on the
 * next one.
 */
#include "GameUi/Panels/SideMenu.hpp"

#include "Engine/Engine.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Panels/SideFrame.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

struct Look {
    std::string_view key;
    /// A button without one carries the text of its key.
    std::string_view icon;
};

// The keys that can become buttons; a key that is not listed here gets none.
constexpr Look catalogue[] = {
    {"menu", ""},
    {"galaxy", "icon-galaxy"},
    {"system", "icon-system"},
    {"orbit", "icon-orbit"},
    {"planet", "icon-launch"},
    {"ship", "icon-ship"},
    {"shop", "icon-shop"},
};

constexpr float columnTop = 160;
constexpr float buttonX = 100;
constexpr float buttonPitch = 106;

// Returns the group that holds both the disc and the sign, so one visibility flag switches them
// together.
Node& addBadge(ui::Button& button) {
    auto& badge = button.add<Group>({.x = 55, .y = -30, .name = "badge"});
    ui::createImageRect({.group = badge,
                         .image = ui::buttonImage("c-red"),
                         .x = -2,
                         .y = 3,
                         .width = 48,
                         .height = 48});
    ui::createText({.group = badge,
                    .text = "!",
                    .x = -2,
                    .y = 2,
                    .size = 28,
                    .color = pColor::white,
                    .font = pFont::button});
    return badge;
}

} // namespace

SideMenu::SideMenu() {
    isVisible = !GLOBALS().videoMode;
    followScreen(*this, [this] { moveTo({originX(), originY() + columnTop}); });
    GLOBALS().sidemenu = *this;
}

// Stores the request before looking at the column, so a standing column of the same type keeps its
// buttons but calls the new handler. If a column is already leaving and another type is asked for,
// the slide out goes on and its end builds the new one; if its own type is asked for again, it
// turns back.
void SideMenu::show(SideMenuColumn column) {
    _param = std::move(column);
    _isWanted = true;
    if (!_window)
        build();
    else if (_buttonsType != _param.buttonsType)
        slideOut();
    else if (_isLeaving)
        slideIn();
}

void SideMenu::hide() {
    // Set even when the column is already leaving, which also drops a column that waited to follow
    // it.
    _isWanted = false;
    slideOut();
}

void SideMenu::build() {
    _window = add<Group>({.x = sidePanelHiddenX});
    _window->blocksTouches = true;
    _buttonsType = _param.buttonsType;
    for (const SidePanelButton& button : _param.buttons)
        addButton(button);
    // Made after the buttons because it takes its height from the window that holds them, then
    // sent behind them so that it does not cover them.
    createSideFrame(*_window, {0, 0, sideFrameWidth, _window->height()}).toBack();
    // The badges are new, so marks set before this column existed are applied now.
    refreshBadges();
    slideIn();
    // It slides in once its buttons' pictures are there.
    engine::Engine::current().holdBackUntilPictured(*_window);
}

// The row comes from the number of buttons already entered: the third stands at 2 * 106 = 212. An
// unknown key is skipped before that and leaves no gap.
void SideMenu::addButton(const SidePanelButton& button) {
    const auto* const look = std::ranges::find(catalogue, button.key, &Look::key);
    if (look == std::end(catalogue))
        return;
    const std::string key(button.key);
    ui::Button& oval =
        createSidePanelOvalButton({.group = _window,
                                   .name = key,
                                   .x = buttonX,
                                   .y = buttonPitch * float(_buttons.size()),
                                   .align = anchors::top,
                                   .caption = {.text = look->icon.empty() ? LOC(key) : ""},
                                   .icon = std::string(look->icon),
                                   .onpress = [this, button] { press(button); }});
    _buttons.insert_or_assign(key, Entry{&oval, &addBadge(oval)});
}

void SideMenu::press(const SidePanelButton& button) {
    // The handler is looked up at the press, not when the button was made, and runs before the
    // button's mark is cleared.
    callIfSet(_param.onpress, button);
    notifyButton(button.key, false);
}

void SideMenu::slideIn() {
    setLeaving(false);
    _window->animate({.time = sidePanelSlideTime, .x = sideMenuShownX, .easing = Easing::outBack});
}

void SideMenu::slideOut() {
    // With no column there is nothing to move, and one already leaving keeps its first slide and
    // its single completion.
    if (!userIneractionEnabled())
        return;
    setLeaving(true);
    _window->animate({.time = sidePanelSlideTime,
                      .x = sidePanelHiddenX,
                      .easing = Easing::inBack,
                      .onComplete = [this] {
                          _window->remove();
                          // The entries point at buttons of the window just removed, and their
                          // number sets the next rows, so they go before a new build.
                          _buttons.clear();
                          if (_isWanted)
                              build();
                      }});
}

// Stops the slide in the other direction and turns touches off for a leaving column, or on again
// for one that comes back.
void SideMenu::setLeaving(bool leaving) {
    _isLeaving = leaving;
    _window->cancelAnimations();
    for (const auto& [key, entry] : _buttons)
        entry.button->ignoreTouch(leaving);
}

// A key without a button in the present column is remembered too, and shows once a column with it
// is built.
void SideMenu::notifyButton(std::string_view key, bool marked) {
    if (marked)
        _notifications.emplace(key);
    else
        _notifications.erase(std::string(key));
    refreshBadges();
}

void SideMenu::clearNotifications() {
    _notifications.clear();
    refreshBadges();
}

void SideMenu::refreshBadges() {
    for (const auto& [key, entry] : _buttons)
        entry.badge->isVisible = _notifications.contains(key);
}

// Tells what the present column shows: a marked key without a button there gives false.
bool SideMenu::hasBadge(std::string_view key) const {
    const auto found = _buttons.find(key);
    return found != _buttons.end() && found->second.badge->isVisible;
}

} // namespace orbivane::gameui
