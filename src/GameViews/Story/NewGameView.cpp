#include "GameViews/Story/NewGameView.hpp"

#include "GameViews/Story/Pictures.hpp"

namespace orbivane::story {

void NewGameView::create() {
    _model = &makeModel<NewGameViewModel>();
    addMenuBackdrop(*this);
}

void NewGameView::willShow() {
    configurePanels();
    _model->begin();
    // The scene has no controls, so a window that closes without a word must not strand the player.
    onFrame([this] {
        if (isOnTop())
            _model->leaveForSpace();
    });
}

} // namespace orbivane::story
