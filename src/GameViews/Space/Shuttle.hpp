/// The player's ship as the landing shows it: in flight, touching down, standing and lifting off.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {
class RigObject;
}

namespace orbivane::space {

/// Its origin is between its feet. The first ship lands on its gear; the larger ones vanish into
/// a burst of dust, and stand there as their portrait when it clears.
class Shuttle : public Group {
public:
    Shuttle();

    /// The `y` at which it stands.
    float groundY = 0;

    void fly();
    void stand();
    void touchDown(Callback onLanded);
    /// Answers how long it takes until the ship may rise.
    Millis prepareLiftOff();

private:
    void showPortrait(bool shown);
    void raiseDust();

    gameui::RigObject* _rig = nullptr;
    /// Null for the first ship.
    Image* _portrait = nullptr;
};

} // namespace orbivane::space
