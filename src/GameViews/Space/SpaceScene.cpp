/*
 * Joins the map's model to the layer that draws the current level, and decides when other windows
 * may open over it. `create` wires the model's hooks; a change of level arrives at `showView`,
 * which swaps or reuses the layer and then registers the side panel. Dialogs that come while
 * another window is on top wait in `_waitingDialogs`, and a check on each frame opens the next one
 * when the map is on top again. `leave` ends this traffic, and has to run before a screen that
 * replaces the map or the death sequence.
 */
#include "GameViews/Space/SpaceScene.hpp"

#include "GameModel/GameModel.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Panels/SideMenu.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "GameViews/Space/Death.hpp"
#include "GameViews/Space/GalaxyLayer.hpp"
#include "GameViews/Space/SurfaceLayer.hpp"
#include "GameViews/Space/SystemLayer.hpp"

#include <utility>

namespace orbivane::space {
namespace {

// For `SubView::planet` the galaxy must have its planet set, because it is dereferenced here.
ViewName panelsOf(SubView view) {
    switch (view) {
    case SubView::galaxy:
        return views::panels::galaxy;
    case SubView::planetSystem:
        return views::panels::planetSystem;
    case SubView::planet:
        return checkShipforAvaliableLanding(*SpaceSceneModel::galaxy().planet)
                   ? views::panels::planet
                   : views::panels::planetNotLanding;
    case SubView::holes:
        return views::panels::holes;
    }
    return {};
}

bool leadsUp(const SidePanelButton& button) {
    return button.key == "menu" || button.key == "galaxy" || button.key == "system" ||
           button.key == "orbit";
}

} // namespace

void SpaceScene::create() {
    _hud = &add<MapHud>();
    onFrame([this] { openWaitingDialog(); });

    _model.showView = [this](SubView view) { showView(view); };
    _model.onFlightStart = [this](const SpacePosition& target) { showFlightStart(target); };
    // The flight hooks use `_layer` without a test, so a level must have been shown first.
    // `SpaceSceneModel::open` keeps that order.
    _model.onFlightProgress = [this](int leftSeconds) { _layer->showFlightProgress(leftSeconds); };
    _model.onFlightFinish = [this] {
        _hud->removeInfoWindow();
        _layer->showFlightFinish();
    };
    _model.onFlightDamage = gameui::showDamageInfoWindow;
    _model.onDeath = [this] {
        leave();
        playDeath(*this);
    };
}

void SpaceScene::didShow() {
    playMusic(sounds::music::gameMusic_2);
    // Opened as a modal window, so the map stays beneath it and `leave` does not run.
    if (params().selectedShipDetail == views::ship)
        gameModelShowView({.view = views::ship, .isModal = true});
}

void SpaceScene::willHide() {
    playMusic(sounds::music::gameMusic_1);
    leave();
}

bool SpaceScene::isLocked() const {
    return _hud->isLocked();
}

void SpaceScene::leave() {
    // From now on `gameModelShowView` deletes the event of a late dialog, and `configurePanels`
    // does nothing.
    _isLeaving = true;
    _hud->setLocked(true);
    // The death screen moves the ship from under the map, and a map that is left as it opens has
    // no layer at all.
    _model.showView = nullptr;
    _model.onFlightStart = nullptr;
    _model.onFlightProgress = nullptr;
    _model.onFlightFinish = nullptr;
    // These have spent no use of their entries, and so will be raised again.
    for (const ShowRequest& dialog : std::exchange(_waitingDialogs, {}))
        dialog.data.gameEvent->deleteEventAndSave();
}

// Levels

template <typename Layer>
Layer& SpaceScene::replaceLayer() {
    // What the old level left behind goes first: its info window, and any lock that an arrival or
    // a descent had set. The first call finds no layer to remove.
    _hud->removeInfoWindow();
    _hud->setLocked(false);
    if (_layer)
        _layer->remove();
    auto& layer = add<Layer>(_model, *_hud);
    // A new layer is added on top, and would cover the HUD if it were not moved back.
    layer.toBack();
    _layer = layer;
    return layer;
}

// Goes by the type of the layer that is still up. With no layer yet, all three casts give null and
// the first level appears without a fade.
bool SpaceScene::fadesInto(SubView view) const {
    const auto* system = dynamic_cast<const SystemLayer*>(_layer.get());
    const bool wasGalaxy = dynamic_cast<const GalaxyLayer*>(_layer.get()) != nullptr;
    const bool wasSurface = dynamic_cast<const SurfaceLayer*>(_layer.get()) != nullptr;
    switch (view) {
    case SubView::galaxy:
        return system != nullptr;
    case SubView::planetSystem:
        // The orbit and the system share one layer class, so `showsOrbit` tells a step up from the
        // orbit from a redraw of the same system.
        return wasGalaxy || wasSurface || (system && system->showsOrbit());
    case SubView::planet:
        return wasSurface;
    case SubView::holes:
        // The descent has zoomed in already, and a tap on the orbited planet fades by itself.
        return false;
    }
    return false;
}

void SpaceScene::showView(SubView view) {
    // Asked before the switch, which may remove the layer that the answer depends on.
    const bool fades = fadesInto(view);
    auto* system = dynamic_cast<SystemLayer*>(_layer.get());
    switch (view) {
    case SubView::galaxy:
        replaceLayer<GalaxyLayer>();
        break;
    case SubView::planetSystem:
        replaceLayer<SystemLayer>();
        break;
    // A system layer that is already up moves to the orbit itself. From the surface, the galaxy or
    // an empty map, a new one is made first.
    case SubView::planet:
        (system ? *system : replaceLayer<SystemLayer>()).showOrbit();
        break;
    case SubView::holes:
        replaceLayer<SurfaceLayer>();
        break;
    }
    if (fades)
        _hud->fadeIn();
    configurePanels();
}

void SpaceScene::showFlightStart(const SpacePosition& target) {
    registerPanels(target.planetId ? views::panels::flyProgressPlanet : views::panels::flyProgress);
    _layer->showFlightStart(target);
}

// Other screens

void SpaceScene::gameModelShowView(ShowRequest request) {
    if (request.view.empty())
        return;
    _hud->removeInfoWindow();
    // Tested before the queue: `leave` has emptied that already, and a dialog added now would not
    // be dropped with the others.
    if (request.view == views::dialog && _isLeaving)
        return request.data.gameEvent->deleteEventAndSave();
    if (request.view == views::dialog && !isOnTop())
        return _waitingDialogs.push_back(std::move(request));
    if (!request.isModal)
        leave();
    Scene::gameModelShowView(std::move(request));
}

void SpaceScene::openWaitingDialog() {
    if (_waitingDialogs.empty() || !isOnTop())
        return;
    // Taken off the queue before it is passed on, so that the next frame cannot open it a second
    // time.
    ShowRequest next = std::move(_waitingDialogs.front());
    _waitingDialogs.pop_front();
    gameModelShowView(std::move(next));
}

void SpaceScene::onAnswer(const ViewAnswer& answer) {
    // The model goes first, as its answer may open another window or leave the map; `isOnTop`
    // below then tells whether the kept press may still act.
    _model.handleAnswer(answer);
    if (answer.fromView != views::dialog)
        return;
    configurePanels();
    // The press is cleared in either case, so one that cannot act now is dropped and does not fire
    // later.
    if (auto press = std::exchange(_pressAfterPrompt, std::nullopt); press && isOnTop())
        onSidePanel(std::move(*press));
}

// Panels

void SpaceScene::configurePanels() {
    if (!_isLeaving)
        registerPanels(panelsOf(_model.currentView()));
}

void SpaceScene::onSidePanel(ShowRequest request) {
    if (_hud->isLocked())
        return;
    // A kept press comes through here again after the prompt. `promptForRating` has stored the new
    // rank by then, so it answers false and the press goes on to its action.
    if (_model.promptForRating()) {
        _pressAfterPrompt = std::move(request);
        return;
    }
    if (request.view == views::commands::back || request.view == views::space) {
        _model.doBackEvent();
    } else if (request.view == views::commands::land) {
        _hud->removeInfoWindow();
        // Landing starts from the system layer; on another level the press only closes the info
        // window.
        if (auto* system = dynamic_cast<SystemLayer*>(_layer.get()))
            system->land();
    } else {
        gameModelShowView(std::move(request));
    }
}

void SpaceScene::onResourcePanel(const std::string& resourceName) {
    if (!_hud->isLocked())
        Scene::onResourcePanel(resourceName);
}

bool SpaceScene::sceneManualOnPressClose() {
    const gameui::SideMenu& menu = gameui::GameInterface::current().sideMenu();
    if (!platform_android() || !menu.userIneractionEnabled())
        return false;
    // A local copy, so that the iterator and the `end` it is compared with belong to the same
    // list.
    const auto buttons = menu.param().buttons;
    const auto button = std::ranges::find_if(buttons, leadsUp);
    if (button == buttons.end())
        return false;
    onSidePanel({.view = button->view, .isModal = button->isModal});
    return true;
}

} // namespace orbivane::space
