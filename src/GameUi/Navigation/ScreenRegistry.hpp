/// Knows how to build each screen from its view name.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameUi/Navigation/Scene.hpp"

#include <map>

namespace engine {
class Scene;
}

namespace orbivane::gameui {

class ScreenRegistry {
public:
    /// `T` derives from `Scene` or from `Overlay`, which decides how it opens.
    template <std::derived_from<Screen> T>
    void add(ViewName view) {
        _screens[view] = {std::derived_from<T, Overlay>, [](Opening opening) {
                              return std::unique_ptr<Screen>(new T(std::move(opening)));
                          }};
    }

    bool has(ViewName view) const { return _screens.contains(view); }

    /// Opens a window at once, or asks for a change of scene. A window that is open already stays
    /// as it is; a name without a screen is logged.
    void show(ViewName view, ViewData data, Millis fade) const;
    /// Asks for a change to the scene that `choose` names once `prepare` has done its work.
    void showAfter(std::function<bool()> prepare, std::function<ShowRequest()> choose,
                   Millis fade) const;

private:
    using Factory = std::unique_ptr<Screen> (*)(Opening);

    struct Entry {
        bool isOverlay = false;
        Factory build = nullptr;
    };

    static void showOverlay(Factory build, Opening opening);
    /// The scene of that name, or null, with the reason logged, for a name of no scene.
    std::unique_ptr<engine::Scene> buildScene(ViewName view, ViewData data) const;

    std::map<ViewName, Entry> _screens;
};

} // namespace orbivane::gameui
