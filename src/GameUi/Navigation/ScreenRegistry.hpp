/// Knows how to build each screen from its view name.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameUi/Navigation/Scene.hpp"

#include <map>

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

private:
    using Factory = std::unique_ptr<Screen> (*)(Opening);

    struct Entry {
        bool isOverlay = false;
        Factory build = nullptr;
    };

    static void showOverlay(Factory build, Opening opening);

    std::map<ViewName, Entry> _screens;
};

} // namespace orbivane::gameui
