/// What the player and the system can do to the game.
#pragma once

#include "Engine/Display/Geometry.hpp"

#include <string>

namespace engine {

/// One moment of the one finger (or of the mouse with its button down), in stage points.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    Vec2 position = {};
    Vec2 start = {}; ///< Where the touch began.

    /// How far a finger may slip, across or down, before it is a drag and no longer a tap.
    static constexpr float slack = 10;

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    bool ended() const { return phase == Phase::ended; }
    /// Ended or cancelled.
    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }

    Vec2 travel() const { return position - start; }
    bool isDrag() const { return !Bounds{}.grown(slack).contains(travel()); }
};

struct Key {
    enum class Phase { down, up };

    /// In lower case: "escape", "back", "f11", "enter", "backspace", "left", "space", "a".
    std::string name = {};
    Phase phase = Phase::down;
    bool isRepeat = false;
    bool withControl = false; ///< Control, or Command on a Mac.
    bool withShift = false;
    bool withAlt = false;

    bool isDown() const { return phase == Phase::down; }
};

/// A turn of the mouse wheel with the pointer at `position`; positive `notches.y` is upwards.
struct Wheel {
    Vec2 position = {};
    Vec2 notches = {};
};

enum class SystemEvent { start, suspend, resume, exit };

} // namespace engine
