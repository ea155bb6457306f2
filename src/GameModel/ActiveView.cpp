/*
 * Remembers which screen last asked for the panels, fills the resource panel and side menu from
 * that screen's registry row, and routes the back key to it. Presses on the panels go to the
 * screen's callbacks for as long as the screen exists. When the screen does not take the back key,
 * an alert asks whether to leave.
 */
#include "GameModel/ActiveView.hpp"

#include "Engine/Native/Native.hpp"
#include "GameModel/Globals.hpp"
#include "GameModel/Panels.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {
namespace {

/// The panels outlive screens: a press that comes after its screen has gone calls nothing.
template <typename Argument>
std::function<void(Argument)> whileShown(ScreenHandle scene, std::function<void(Argument)> press) {
    // A request without a scene has nothing to outlive. With the guard below, its empty handle
    // would block every press.
    if (!scene)
        return press;
    return [scene = std::move(scene), press = std::move(press)](Argument argument) {
        if (scene)
            callIfSet(press, std::move(argument));
    };
}

// Hiding returns early, so the callback is only set on a panel that is shown.
void configure(ResourcePanelPort& panel, const PanelRow& row, const PanelRequest& request) {
    if (row.resourcePanel == ResourcePanelLook::hidden)
        return panel.hide();
    panel.show([press = whileShown(request.scene, request.resourcePanelCallback)](
                   const std::string& name) { callIfSet(press, name); });
    panel.showFade(row.resourcePanel == ResourcePanelLook::withFade);
}

void configure(SideMenuPort& menu, const PanelRow& row, const PanelRequest& request) {
    if (row.buttonsType.empty())
        return menu.hide();
    menu.show({.buttonsType = row.buttonsType,
               .buttons = row.buttons,
               .onpress = [press = whileShown(request.scene, request.sidePanelCallback)](
                              const SidePanelButton& button) {
                   callIfSet(press, ShowRequest{.view = button.view, .isModal = button.isModal});
               }});
}

} // namespace

void ActiveView::configurePanels(const PanelRequest& request) {
    // Stored before the row is looked up: a screen without a row leaves the panels alone but still
    // gets the back key.
    _view = request.view;
    _scene = request.scene;
    const PanelRow* row = findPanelRow(request.view);
    if (!row)
        return;
    // Either panel may not exist yet, and the other is still configured.
    if (GLOBALS().panel)
        configure(*GLOBALS().panel, *row, request);
    if (GLOBALS().sidemenu)
        configure(*GLOBALS().sidemenu, *row, request);
}

void ActiveView::pressBackKey(Callback leaveGame) const {
    if (screenTakesBackKey())
        return;
    // The answer is the button's index, so the yes button must stay first in the list below.
    constexpr int yes = 0;
    engine::native().showAlert({.message = LOC("main.alert.exitTitle"),
                                .buttons = {LOC("main.alert.exitYes"), LOC("main.alert.exitNo")},
                                .onAnswer = [leaveGame = std::move(leaveGame)](int button) {
                                    // Called without a check, so the caller must pass a callback
                                    // that is set.
                                    if (button == yes)
                                        leaveGame();
                                }});
}

bool ActiveView::screenTakesBackKey() const {
    if (!_scene)
        return false;
    // A scene without a window decides alone. One with a window is asked only if its row has
    // `manualOnPressClose`; otherwise the key counts as not taken.
    if (!_scene->hasWindow())
        return _scene->sceneManualOnPressClose();
    const PanelRow* row = findPanelRow(_view);
    return row != nullptr && row->manualOnPressClose && _scene->manualOnPressClose();
}

} // namespace orbivane
