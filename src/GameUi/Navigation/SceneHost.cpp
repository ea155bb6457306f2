/*
 * Reads the open screens from the engine's current scene and the overlays above it, and uses that
 * list to wind a scene up.
 */
#include "GameUi/Navigation/SceneHost.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Overlay.hpp"

namespace orbivane::gameui {

std::vector<Screen*> SceneHost::openScreens() {
    const auto* host = dynamic_cast<SceneHost*>(engine::Engine::current().scenes().current());
    if (!host)
        return {};
    std::vector<Screen*> screens{&host->_scene};
    for (Node* overlay : host->overlays().children())
        if (auto* screen = dynamic_cast<Screen*>(overlay))
            screens.push_back(screen);
    return screens;
}

void SceneHost::didHide() {
    // The list is a copy, so the walk from the top window down does not lean on the overlay group
    // while windows close.
    const std::vector<Screen*> screens = openScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen)
        if (auto* overlay = dynamic_cast<Overlay*>(*screen))
            overlay->close();
    _scene.didHide();
    _scene.finishModels();
}

} // namespace orbivane::gameui
