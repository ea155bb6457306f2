/// How one piece of the ore run looks: a lump in the ground, a creature, or an implant in its jar.
#pragma once

#include "GameViews/Runner/OreField.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {
class RigObject;
}

namespace orbivane::runner {

/// Its origin is what the claw aims at. It starts hidden.
class PieceSprite : public Group {
public:
    explicit PieceSprite(PiecePtr piece);

    const PiecePtr& piece() const { return _piece; }

    /// A creature stirs only while it is shown.
    void setShown(bool isShown);

    // These stop a creature's wandering; the first two answer how long they take
    Millis showAttackAnimation();
    Millis showDeathAnimation();
    void showCaught();

private:
    void wander();
    Millis playOnce(std::string_view animation);
    void stopWandering();

    PiecePtr _piece;
    gameui::RigObject* _rig = nullptr;
    Timer _wandering;
};

} // namespace orbivane::runner
