/// A developer's aid that shows how many frames the last second of the wall clock held.
#pragma once

#include "Utils/ui/Label.hpp"

#include <cstdint>

namespace orbivane::ui {

class FpsCounter : public Label {
public:
    FpsCounter(float x, float y);

    void kill() { remove(); }

private:
    void countFrame();

    int _frames = 0;
    std::int64_t _shownAt;
};

/// Puts one on top of the stage.
FpsCounter& createFpsCounter(float x, float y);

} // namespace orbivane::ui
