/// An engine whose stage can be drawn and looked at, pixel by pixel.
#pragma once

#include "Engine/EngineTest.hpp"
#include "Engine/Host/OffscreenHost.hpp"

namespace engine {

class RenderTest : public EngineTest {
protected:
    static constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    Pixels render() { return host.render(engine); }

    OffscreenHost host;
};

MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int tolerance = 3;
    return std::abs(arg[0] - r) <= tolerance && std::abs(arg[1] - g) <= tolerance &&
           std::abs(arg[2] - b) <= tolerance;
}

} // namespace engine
