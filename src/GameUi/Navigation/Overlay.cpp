/*
 * Runs a screen that lies over others, from catching touches to handing control on. A request for
 * another screen goes through gameModelShowView, which reads this screen's rules and may close it,
 * tell its opener or hand the transition back before the next one opens. Each way of closing ends
 * in takeDown, and _isClosing lets only the first one through.
 */
#include "GameUi/Navigation/Overlay.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/HandOver.hpp"
#include "GameUi/Navigation/SceneHost.hpp"

#include <algorithm>
#include <utility>

namespace orbivane::gameui {

Overlay::Overlay(Opening opening) : Screen(std::move(opening)) {
    blocksTouches = true;
    // This sheet is never shown; it lies transparent under the other parts and takes the touches
    // that miss them. Visible dimming comes from dim.
    createFade({.group = this}).isHitTestable = true;
}

Fade& Overlay::dim() {
    Fade& fade = createFade({.group = this, .color = pColor::fade});
    fade.show();
    return fade;
}

WindowOptions Overlay::standardWindow() {
    // Set a little low: from the centre, the window reaches 0.375 of screenH up and 0.475 down.
    return {.x = centerX,
            .y = centerY + 0.05f * screenH,
            .width = 0.9f * screenW,
            .height = 0.85f * screenH};
}

Window& Overlay::createWindow(WindowOptions options) {
    options.group = this;
    return setWindow(createDefaultWindow(options));
}

// Without a named opener, this is the screen just below in the open list: for A, B, this, C it is
// B. Once this screen has left the list, the topmost one would be answered instead, so callers
// must ask before they close.
ScreenHooks* Overlay::parentView() const {
    if (params().parentView)
        return params().parentView.get();
    std::vector<Screen*> screens = SceneHost::openScreens();
    screens.erase(std::ranges::find(screens, this), screens.end());
    return screens.empty() ? nullptr : screens.back();
}

void Overlay::gameModelShowView(ShowRequest request) {
    if (_isClosing)
        return;
    const ScreenRules& rules = rulesOf(viewName());
    switch (rules.handOver) {
    case HandOver::opensNothing:
        return;
    case HandOver::handsBack:
        return handBack(std::move(request));
    case HandOver::tellsOpener:
        dismiss(ViewAnswer{.nextView = request.view});
        break;
    case HandOver::closes:
        // This dismissal carries no answer, so the opener sets up its panels again but its
        // callback is not called.
        if (std::ranges::count(rules.staysOpenFor, request.view) == 0)
            dismiss();
        break;
    case HandOver::staysOpen:
        break;
    }
    open(std::move(request));
}

void Overlay::handBack(ShowRequest request) {
    // The opener and the event are taken before the screen goes down. The next screen then gets
    // that opener as its parent, in place of this one.
    const ScreenHandle opener = parentView();
    const auto event = params().gameEvent;
    takeDown();
    callIfSet(params().nextViewCallBack,
              ViewAnswer{.fromView = viewName(),
                         .dialogId = event ? event->data()["dialogId"].toText().value_or("") : "",
                         .gameEvent = event,
                         .transitionData = std::move(request.transitionData)});
    request.data.parentView = opener;
    showView(request.view, std::move(request.data));
    // Last, so that the opener may still mark the event before the model finishes it.
    finishModels();
}

void Overlay::setCovered(bool isCovered) {
    Screen::setCovered(isCovered);
    if (!isCovered) {
        // Only parts hidden by the covering come back, so one that was already invisible stays so.
        // The exchange empties the list for the next covering, and the handles skip parts removed
        // meanwhile.
        for (const Handle<Node>& part : std::exchange(_hiddenWhileCovered, {}))
            if (part)
                part->isVisible = true;
        return;
    }
    // A second call while covered must not change the list of parts to bring back.
    if (!_hiddenWhileCovered.empty())
        return;
    // Fades are left visible, so the dimming remains while the window itself is hidden.
    for (Node* part : children())
        if (part->isVisible && !dynamic_cast<Fade*>(part)) {
            part->isVisible = false;
            _hiddenWhileCovered.emplace_back(*part);
        }
}

void Overlay::dismiss(std::optional<ViewAnswer> answer) {
    if (_isClosing)
        return;
    // The death screen names no opener, and the blacked-out scene below it wants no panels.
    const ScreenHandle opener =
        viewName() == views::died ? params().parentView.get() : parentView();
    close();
    if (opener)
        opener->configurePanels();
    if (!answer)
        return;
    if (answer->fromView.empty())
        answer->fromView = viewName();
    // Called last, when this screen is down, its models are finished and the opener has its panels
    // back.
    callIfSet(params().nextViewCallBack, *answer);
}

void Overlay::close() {
    if (_isClosing)
        return;
    takeDown();
    finishModels();
}

void Overlay::takeDown() {
    // Set first, so that a request or a closing call made from ondestroy returns at once. There is
    // no check here, so callers must make it.
    _isClosing = true;
    ondestroy();
    remove();
    uncoverTop();
}

} // namespace orbivane::gameui
