/// The base of a full-screen scene.
#pragma once

#include "GameUi/Navigation/Screen.hpp"

namespace orbivane::gameui {

/// A visit runs `create`, `willShow`, a fade in, `didShow`; then `willHide`, a fade out and
/// `didHide`. Windows still open are closed before `didHide`, the view model is finished after it.
class Scene : public Screen {
public:
    explicit Scene(Opening opening) : Screen(std::move(opening)) {}

protected:
    virtual void willShow() { configurePanels(); }
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

private:
    friend class SceneHost;
};

} // namespace orbivane::gameui
