/// One screen of the guide: a dark veil with a title, and clear windows on what it speaks of.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::tutorial {

struct ManualWindow {
    /// All of it takes taps, also the corners around a round one.
    Bounds box = {};
    bool isRound = true;
    /// Without one the window only shows something.
    Callback callback = {};
};

struct ManualOptions {
    std::string title = {};
    /// The box in which the title wraps.
    Bounds titleBox = {};
    std::vector<ManualWindow> windows = {};
    /// For a tap on the veil.
    Callback callback = {};
};

/// It keeps every tap from the board, and removes itself at the first that has a callback.
Group& addManualScreen(Group& group, const ManualOptions& options);
/// Keeps a manual screen unseen, though it still keeps the taps, until the callback that this
/// returns is called; then it fades in as it would have at once.
Callback holdManualScreen(Group& screen);

} // namespace orbivane::tutorial
