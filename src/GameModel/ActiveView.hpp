/// The screen that has the panels and the back key: the one that asked for them last.
#pragma once

#include "GameModel/Navigation.hpp"

namespace orbivane {

class ActiveView {
public:
    /// Shows and hides the panels by the screen's row of the registry; without a row they stay.
    void configurePanels(const PanelRequest& request);

    /// Offers the key to the screen, and asks whether to leave the game when it declines.
    void pressBackKey(Callback leaveGame) const;

    ViewName view() const { return _view; }
    /// Empty once the screen is gone.
    ScreenHandle scene() const { return _scene; }

private:
    bool screenTakesBackKey() const;

    ViewName _view;
    ScreenHandle _scene;
};

} // namespace orbivane
