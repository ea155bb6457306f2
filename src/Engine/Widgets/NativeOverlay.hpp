/// Draws the current alert and the activity indicator, and keeps input from the game meanwhile.
#pragma once

#include "Engine/Display/Group.hpp"

namespace engine {

struct Alert;

class NativeOverlay : public Group {
public:
    NativeOverlay();

private:
    void rebuild();
    void addAlert(const Alert& alert, Vec2 centre);
    void addIndicator(Vec2 centre);
};

} // namespace engine
