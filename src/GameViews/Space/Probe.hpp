/// A probe seen from above: legs, rotor and hub, which spread when it has landed.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

class Probe : public Group {
public:
    Probe();

    /// Stands there already.
    void standAt(Vec2 site);
    // Both fly in from the corner of the screen, and call back after about two seconds
    void landAt(Vec2 site, Callback onLanded);
    void crashNear(Vec2 site, Callback onCrashed);

private:
    void flyTo(Vec2 site, float scale, Callback onArrived);

    Image& _legs;
    Image& _rotor;
    Image& _hub;
};

} // namespace orbivane::space
