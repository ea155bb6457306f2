/// How the battle's controls stand back while something moves on the board.
#pragma once

#include "Utils/ui/Button.hpp"

namespace orbivane::battle {

/// Dims every button in the group and makes it ignore touches, or undoes that.
inline void lockButtons(const Group& group, bool isLocked) {
    constexpr float lockedAlpha = 0.5f;
    group.walk([isLocked](Node& node) {
        auto* button = dynamic_cast<ui::Button*>(&node);
        if (!button)
            return;
        button->ignoreTouch(isLocked);
        if (button->enabled())
            button->alpha = isLocked ? lockedAlpha : 1;
    });
}

} // namespace orbivane::battle
