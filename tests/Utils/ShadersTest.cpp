/*
 * Draws the shader effects into an offscreen picture and checks single pixels and whether the
 * picture changes with time. The fixture lays a blue rectangle over the screen, and each test puts
 * a square with an effect on top of it. Where an effect is clear, the blue shows through. After
 * each test the destructor requires that the runtime reported no problem.
 */
#include "Utils/graphics/Shaders.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Host/OffscreenHost.hpp"

#include <gtest/gtest.h>

namespace orbivane::graphics {
namespace {

using namespace std::chrono_literals;
using Pixel = std::array<int, 4>;

constexpr int side = 201; // odd, so that one pixel lies on the very centre
constexpr int middle = side / 2;
constexpr Pixel backdrop{0, 0, 255, 255};

class ShadersTest : public ::testing::Test {
protected:
    ShadersTest() {
        engine::Pixels stripes{.width = 4, .height = 1};
        // Four pixels in one row, as red, green, blue and alpha: red, green, yellow and grey.
        stripes.bytes = {255, 0, 0, 255, 0, 255, 0, 255, 200, 200, 0, 255, 90, 90, 90, 255};
        game.textures().add("stripes", stripes);
        game.stage().add<engine::Rectangle>(game.screen(), engine::Color{0, 0, 1});
    }
    ~ShadersTest() override { EXPECT_TRUE(game.runtime().diagnostics().problems().empty()); }

    // Gives a fresh white square as large as the screen and removes the one before, so that
    // effects applied one after another in a test don't overlap.
    engine::Shape& square(bool striped = false) {
        if (_square)
            _square->remove();
        _square = game.stage().add<engine::Rectangle>(game.screen(), engine::colors::white);
        if (striped)
            _square->setImage("stripes");
        return *_square;
    }
    engine::Pixels picture() { return host.render(game); }
    // Compares the picture with the one 700 ms later; a single differing byte counts as movement.
    bool moves() {
        const auto before = picture().bytes;
        game.run(700ms);
        return picture().bytes != before;
    }

    engine::OffscreenHost host;
    engine::Engine game{{}, {.content = {side, side}}};

private:
    engine::Handle<engine::Rectangle> _square;
};

TEST_F(ShadersTest, APlanetIsLitFromItsSideAndTurnsOnlyWhenAskedTo) {
    auto& effect = applyPlanet(square(), "stripes", {0, 0, 0, 0.5f, 0.5f, 0, 0});
    const int nearLimb = side / 6;
    const int litFromLeft = picture().at(nearLimb, middle)[1];
    EXPECT_EQ(picture().at(2, 2), backdrop);
    EXPECT_FALSE(moves());

    // With the third value raised from 0 to 1, the pixel at x = 33, left of the middle at 100,
    // must lose more than half its green.
    effect.set("params", {0, 0, 1, 0.5f, 0.5f, 0, 0});
    EXPECT_LT(picture().at(nearLimb, middle)[1], litFromLeft / 2);

    effect.set("params", {0.6f, 0, 0, 0.5f, 0.56f, 0.3f, 1});
    EXPECT_TRUE(moves()) << "clouds drift over still ground";
    // The fourth value goes from 0.5 to 0.56, and that alone must set the planet moving.
    effect.set("params", {0, 0, 0, 0.56f, 0.5f, 0, 0});
    EXPECT_TRUE(moves());
}

TEST_F(ShadersTest, ASunBurnsInItsColoursOverAClearSurround) {
    applySun(square(), {0, 1, 0}, {0, 0.5f, 0});
    const Pixel limb = picture().at(middle + side / 7, middle);
    EXPECT_GT(limb[1], limb[0] + 60);
    EXPECT_EQ(picture().at(2, 2), backdrop);
    EXPECT_TRUE(moves());
}

TEST_F(ShadersTest, TheJumpTunnelFadesInFromBlack) {
    auto& effect = applyHyperspace(square(true), {1, 0, 0}, {1, 1, 0}, 0);
    EXPECT_EQ(picture().at(10, 40), (Pixel{0, 0, 0, 255}));
    effect.set("speed", 1.0f);
    EXPECT_GT(picture().at(10, 40)[0], 20);
    // The middle stays black even when the tunnel has speed.
    EXPECT_EQ(picture().at(middle, middle), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(moves());
}

TEST_F(ShadersTest, StarsAndCloudsDrift) {
    applyStarTunnel(square(), 0.5f);
    EXPECT_TRUE(moves());
    applyLandingStars(square());
    EXPECT_TRUE(moves());
    applyClouds(square(), {0.1f, 0, 0, 0, 0.05f, 0, 1});
    EXPECT_TRUE(moves());
    EXPECT_EQ(picture().at(middle, middle)[2], 255) << "clouds never darken the ground";
}

} // namespace
} // namespace orbivane::graphics
