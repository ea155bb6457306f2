/*
 * Follows a moving target for ten steps and compares where things of different factors end up on
 * the stage.
 */
#include "GameViews/Runner/Camera.hpp"

#include "support/game/ScreenTest.hpp"

#include <cmath>

namespace orbivane::runner {
namespace {

class CameraTest : public ScreenTest {};

TEST_F(CameraTest, CatchesUpWithItsTargetAndMovesEachThingByItsFactor) {
    auto& camera = onBlankScene().add<Camera>();
    const WrappedStrip& strip =
        camera.insertRepeat("GameResources/planets/10_runner-bg@2x.png", -0.25f);
    const Node& fixed = camera.insertObject(camera.add<Group>(), 0, 100, 100);
    const Node& half = camera.insertObject(camera.add<Group>(), 0.5f, 100, 100);
    auto& target = camera.add<Group>();
    camera.followObject(target, 300, 400);
    camera.run().run();

    // Each step closes 12% of the gap, so after ten steps 0.88^10, about 0.279, of the 1000 is
    // left and about 721.5 is covered. The target then stands near 578.5 and the half-speed object
    // near -260.7.
    target.moveBy({1000, 1000});
    for (int frame = 0; frame < 10; ++frame)
        engine().step();
    camera.stop();
    // A stopped camera must stay put; any further step would break the sums below.
    run(1s);

    const float covered = 1000 * (1 - std::pow(0.88f, 10.f));
    constexpr float close = 0.01f;
    EXPECT_NEAR(target.toStage().x, 1300 - covered, close);
    EXPECT_NEAR(fixed.toStage().y, 100, close);
    EXPECT_NEAR(half.toStage().x, 100 - covered / 2, close);
    EXPECT_NEAR(strip.toStage().x, centerX, close);
    // The strip takes vertical movement in its position, but horizontal movement in its shift.
    EXPECT_NEAR(strip.toStage().y, centerY - 0.75f * covered, close);
    EXPECT_NEAR(strip.shift * strip.size.width, -0.25f * covered, close);
}

} // namespace
} // namespace orbivane::runner
