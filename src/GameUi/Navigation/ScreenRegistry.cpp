/*
 * Turns a view name into a built screen. A window is built and laid over the current scene within
 * the call, while a scene goes to the engine as a function that builds it inside a SceneHost. A
 * name that cannot be opened is logged.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/SceneHost.hpp"

namespace orbivane::gameui {
namespace {

// The cast is unchecked, so callers must look at `isOverlay` first and pick the matching kind.
template <typename Kind>
std::unique_ptr<Kind> as(std::unique_ptr<Screen> screen) {
    return std::unique_ptr<Kind>(static_cast<Kind*>(screen.release()));
}

void logNotOpened(ViewName view, const char* reason) {
    engine::diagnostics().log(std::string(view) + " was not opened: " + reason);
}

} // namespace

void ScreenRegistry::show(ViewName view, ViewData data, Millis fade) const {
    const auto found = _screens.find(view);
    if (found == _screens.end())
        return logNotOpened(view, "no screen has that name");

    // The registry's copy of the name is one of the constants, and so outlives the screen.
    Opening opening{found->first, std::move(data)};
    const Factory build = found->second.build;
    if (found->second.isOverlay)
        return showOverlay(build, std::move(opening));
    engine::Engine::current().scenes().go(
        [build, opening] { return std::make_unique<SceneHost>(as<Scene>(build(opening))); }, fade);
}

void ScreenRegistry::showAfter(std::function<bool()> prepare, std::function<ShowRequest()> choose,
                               Millis fade) const {
    engine::Engine::current().scenes().go(
        [this, choose = std::move(choose)] {
            // The view is chosen only when the scene is built, so its name can be checked no
            // earlier than in buildScene.
            ShowRequest chosen = choose();
            return buildScene(chosen.view, std::move(chosen.data));
        },
        fade, std::move(prepare));
}

std::unique_ptr<engine::Scene> ScreenRegistry::buildScene(ViewName view, ViewData data) const {
    const auto found = _screens.find(view);
    if (found == _screens.end() || found->second.isOverlay) {
        logNotOpened(view, "no scene has that name");
        return nullptr;
    }
    return std::make_unique<SceneHost>(
        as<Scene>(found->second.build({found->first, std::move(data)})));
}

void ScreenRegistry::showOverlay(Factory build, Opening opening) {
    engine::Scene* scene = engine::Engine::current().scenes().current();
    if (!scene)
        return logNotOpened(opening.view, "there is no scene to open it over");
    if (findScreen(opening.view))
        return logNotOpened(opening.view, "it is open already");

    // The window joins the scene before its content is built, so findScreen and topScreen can
    // already see it during create and configurePanels.
    Overlay& overlay = scene->overlays().adopt(as<Overlay>(build(std::move(opening))));
    static_cast<Screen&>(overlay).create();
    // Its own create may have closed the window; then it must not ask for panels or run oncreate.
    // The same is asked again below, since oncreate can close it too.
    if (overlay.isRemoved())
        return;
    overlay.configurePanels();
    overlay.oncreate();
    Screen::hideCoveredCloseButtons();
    // The screen below goes on until this one can appear whole.
    if (!overlay.isRemoved())
        engine::Engine::current().holdBackUntilPictured(overlay);
}

} // namespace orbivane::gameui
