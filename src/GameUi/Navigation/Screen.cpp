/*
 * Carries requests from a screen to the next one and brings the answers back. A request passes
 * through gameModelShowView to open, which ties it to this screen by a return handler and a parent
 * handle; the answer then arrives in onAnswer. Panels are shared, so a covered screen only notes
 * the row it wants, and uncoverTop asks again for whichever screen is on top. Which screen that is
 * gets worked out afresh from SceneHost::openScreens at each question.
 */
#include "GameUi/Navigation/Screen.hpp"

#include "GameModel/GameModel.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/HandOver.hpp"
#include "GameUi/Navigation/SceneHost.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::gameui {

Screen::Screen(Opening opening)
    : Group({.name = std::string(opening.view)}), _opening(std::move(opening)) {}

bool Screen::isOnTop() const {
    return topScreen() == this;
}

// The nearest screen above the node decides. The search starts at the parent, so a node that is
// itself a screen is not judged as one.
bool isOnTopScreen(const engine::Node& node) {
    for (const engine::Group* above = node.parent(); above; above = above->parent())
        if (const auto* screen = dynamic_cast<const Screen*>(above))
            return screen->isOnTop();
    return true;
}

void Screen::gameModelShowView(ShowRequest request) {
    // Only a request that is not modal waits, and only if this screen's rules give a delay above
    // zero; any other opens within this call.
    const Millis delay = rulesOf(viewName()).sceneChangeDelay;
    if (!request.isModal && delay > 0ms)
        after(delay, [this, request] { open(request); });
    else
        open(std::move(request));
}

void Screen::open(ShowRequest request) {
    // With `choose` set, the target is not known yet, so the view and data of the request itself
    // go unread here.
    if (request.choose) {
        // Filled in as for any request, though the opener is gone before the scene is chosen.
        auto choose = [choose = std::move(request.choose), handler = returnHandler(),
                       parent = ScreenHandle(*this)] {
            ShowRequest chosen = choose();
            chosen.data.nextViewCallBack = handler;
            chosen.data.parentView = parent;
            return chosen;
        };
        return showSceneAfter(std::move(request.prepare), std::move(choose));
    }
    // Both fields are overwritten, whatever the requester put there, so the answer comes to this
    // screen.
    request.data.nextViewCallBack = returnHandler();
    request.data.parentView = *this;
    showView(request.view, std::move(request.data));
    // The analyser loses track of the std::functions that carry the handler.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void Screen::showDialog(std::shared_ptr<GameEvent> quest) {
    gameModelShowView(dialogRequest(std::move(quest)));
}

// This goes to showView directly and not through open, so the shop's answer reaches `onClosed` and
// not onAnswer. Without `onClosed` the handler stays empty.
void Screen::showShop(ShopDetail page, ReturnHandler onClosed) {
    showView(views::shop,
             {.selectedShopDetail = std::move(page),
              .nextViewCallBack = onClosed ? whileAlive(std::move(onClosed)) : ReturnHandler(),
              .parentView = *this});
    // The analyser loses track of the std::function that whileAlive builds.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// The handler holds a handle, not a bare pointer, because it can outlive the screen. Once the
// screen is gone, the top screen gets reactToDialog alone: its own onAnswer is passed over, and an
// answer that did not come from a dialog has no effect.
ReturnHandler Screen::returnHandler() {
    return [self = Handle<Screen>(this)](const ViewAnswer& answer) {
        // A window that closed as it opened a dialog leaves the usual reactions to the one below.
        if (self)
            self->onAnswer(answer);
        else if (Screen* below = topScreen())
            below->reactToDialog(answer);
    };
}

// The first match wins: a transition of kind asteroid that also has "finish" only brings the
// panels back and shows no worker dialog.
bool Screen::reactToDialog(const ViewAnswer& answer) {
    if (answer.fromView != views::dialog || !answer.transitionData)
        return false;
    const TransitionData& transition = *answer.transitionData;
    if (transition.kind == TransitionKind::shop)
        gameModelShowView(shopRequest(transition.selectedShopDetail()));
    else if (transition.has("finish"))
        configurePanels();
    else if (transition.kind == TransitionKind::asteroid)
        showDialog(noWorkerQuest());
    else
        return false;
    return true;
}

void Screen::configurePanels() {
    // An empty panels rule means that the row goes by the view's own name.
    const ViewName row = rulesOf(viewName()).panels;
    registerPanels(row.empty() ? viewName() : row);
}

void Screen::registerPanels(ViewName row) {
    // Only the latest wish is kept: a second call while covered replaces the row that waits.
    if (!isOnTop()) {
        _awaitedPanels = row;
        return;
    }
    _awaitedPanels = {};
    GameModel::instance().configurePanels({
        .view = row,
        .scene = *this,
        .resourcePanelCallback =
            [this](const std::string& resourceName) {
                // The panel can still be pressed while it slides away from a dialog.
                if (isOnTop())
                    onResourcePanel(resourceName);
            },
        .sidePanelCallback = [this](ShowRequest request) { onSidePanel(std::move(request)); },
    });
}

void Screen::uncoverTop() {
    hideCoveredCloseButtons();
    // The row is passed by value, which matters because registerPanels clears `_awaitedPanels`
    // before it uses the row.
    if (Screen* top = topScreen(); top && !top->_awaitedPanels.empty())
        top->registerPanels(top->_awaitedPanels);
}

void Screen::hideCoveredCloseButtons() {
    const std::vector<Screen*> screens = SceneHost::openScreens();
    for (Screen* screen : screens)
        screen->setCovered(screen != screens.back());
}

void Screen::setCovered(bool isCovered) {
    walk([isCovered](Node& node) {
        if (auto* window = dynamic_cast<Window*>(&node))
            window->setCovered(isCovered);
    });
}

void Screen::onResourcePanel(const std::string& resourceName) {
    showShop({.key = "resources", .objects = resourceName});
}

ViewModel& Screen::attach(std::unique_ptr<ViewModel> model) {
    // The call is virtual, so a model inside a window navigates by the window's own override.
    model->navigate =
        whileAlive([this](ShowRequest request) { gameModelShowView(std::move(request)); });
    // The vector holds pointers, so the reference stays good when later models make it grow.
    return *_models.emplace_back(std::move(model));
}

void Screen::finishModels() {
    for (const auto& model : _models) {
        // A model that has already ended is skipped, so finishView is not run on it again.
        if (!model->alive())
            continue;
        model->finishView();
        model->endLifetime();
    }
}

Screen* topScreen() {
    const std::vector<Screen*> screens = SceneHost::openScreens();
    return screens.empty() ? nullptr : screens.back();
}

Screen* findScreen(ViewName view) {
    for (Screen* screen : SceneHost::openScreens())
        if (screen->viewName() == view)
            return screen;
    return nullptr;
}

} // namespace orbivane::gameui
