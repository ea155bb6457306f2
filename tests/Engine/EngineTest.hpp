/// An engine with the game's fonts and a resource directory into which a test can draw pictures.
#pragma once

#include "Engine/Display.hpp"
#include "Engine/Engine.hpp"

#include <gmock/gmock.h>

namespace engine {

class EngineTest : public testing::Test {
protected:
    EngineTest();
    /// A test that expects a problem takes it with `takeProblems`; any other fails it.
    ~EngineTest() override;

    /// Writes a PNG file; `colorAt` is asked for the middle of each pixel, from 0 to 1.
    void drawPicture(const std::string& path, int width, int height,
                     const std::function<Color(Vec2)>& colorAt) const;
    std::vector<std::string> takeProblems();

    TemporaryDirectory resources;
    Engine engine;
    Group& stage = engine.stage();
};

inline void PrintTo(const Bounds& box, std::ostream* out) {
    *out << '(' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ')';
}

MATCHER_P4(IsBox, left, top, right, bottom, "") {
    const Vec2 first = Vec2{arg.left, arg.top} - Vec2{float(left), float(top)};
    const Vec2 second = Vec2{arg.right, arg.bottom} - Vec2{float(right), float(bottom)};
    return first.length() + second.length() < 0.01f;
}

} // namespace engine
