/*
 * Draws a strip of four coloured stripes offscreen and checks that shifting it moves the picture
 * round, with what leaves on one side coming back on the other. The fixture registers the texture
 * before a test names it, and a test reads one colour from each quarter of the rendered picture.
 */
#include "GameViews/Runner/WrappedStrip.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Host/OffscreenHost.hpp"

#include <gtest/gtest.h>

namespace orbivane::runner {
namespace {

constexpr int width = 400;
constexpr int height = 100;
constexpr int quarter = width / 4;

class WrappedStripTest : public ::testing::Test {
protected:
    WrappedStripTest() {
        // Four stripes: red, green, yellow and grey.
        engine::Pixels stripes{.width = 4, .height = 1};
        stripes.bytes = {255, 0, 0, 255, 0, 255, 0, 255, 200, 200, 0, 255, 90, 90, 90, 255};
        game.textures().add("stripes", stripes);
    }
    // Runs after every test, so a problem reported while drawing fails it even if the colours
    // match.
    ~WrappedStripTest() override { EXPECT_TRUE(game.runtime().diagnostics().problems().empty()); }

    /// The colour in the middle of each quarter of the screen.
    std::vector<std::array<int, 4>> quarters() {
        const engine::Pixels picture = host.render(game);
        std::vector<std::array<int, 4>> colors;
        // Samples at x 50, 150, 250 and 350, away from the stripe borders, where neighbouring
        // colours could mix.
        for (int x = quarter / 2; x < width; x += quarter)
            colors.push_back(picture.at(x, height / 2));
        return colors;
    }

    engine::OffscreenHost host;
    engine::Engine game{{}, {.content = {width, height}}};
};

TEST_F(WrappedStripTest, ShowsThePictureMovedRoundByItsShift) {
    auto& strip = game.stage().add<WrappedStrip>("stripes", engine::Size{width, height});
    strip.moveTo({width / 2, height / 2});
    const auto unmoved = quarters();
    // On a picture of one colour every shift would seem right.
    ASSERT_NE(unmoved[0], unmoved[1]);
    // The three shifts differ by whole turns and must look alike: quarter 0 shows what quarter 1
    // showed, and quarter 3 what quarter 0 showed.
    for (const float shift : {0.25f, 1.25f, -0.75f}) {
        strip.shift = shift;
        const auto moved = quarters();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(moved[i], unmoved[(i + 1) % 4]) << "shift " << shift << ", quarter " << i;
    }
}

} // namespace
} // namespace orbivane::runner
