/*
 * Checks the easing curves and the transitions that move a node's values over time. Each motion
 * test starts transitions on one box, runs the engine for a set time and compares the values with
 * what the elapsed share should give, often halfway. Completions are counted, which shows both
 * that they come and that cancelled transitions give none.
 */
#include "Engine/EngineTest.hpp"

namespace engine {
namespace {

class Motion : public EngineTest {
protected:
    Rectangle& box = stage.add<Rectangle>({.width = 10, .height = 10});
    int completions = 0;
    const Callback count = [this] { ++completions; };
};

TEST(Easings, FollowTheirCurves) {
    // The values follow from the formulas: inOutQuart at 0.25 is 8 * 0.25^4 = 0.03125. The
    // exponential curve needs its own case at 0, where 2^-10 would miss zero by more than the
    // tolerance.
    const std::tuple<Easing, float, float> cases[] = {
        {Easing::inQuad, 0.5f, 0.25f},
        {Easing::outCubic, 0.5f, 0.875f},
        {Easing::inOutQuart, 0.25f, 0.03125f},
        {Easing::inOutQuint, 0.75f, 0.984375f},
        {Easing::outSine, 0.5f, 0.70711f},
        {Easing::inExpo, 0.5f, 0.03125f},
        {Easing::inExpo, 0, 0},
        {Easing::outCirc, 0.5f, 0.86603f},
        {Easing::outBack, 0.5f, 1.0877f},
        {Easing::outElastic, 0.15f, 1.35355f},
        {Easing::thereAndBack, 0.75f, 0.5f},
    };
    for (const auto& [easing, time, share] : cases)
        EXPECT_NEAR(ease(easing, time), share, 1e-4) << int(easing);
}

TEST_F(Motion, StartsFromTheValuesAtTheEndOfItsDelayAndEndsOnTime) {
    box.animate({.time = 200ms, .delay = 100ms, .x = 300, .width = 30, .onComplete = count});
    engine.run(50ms);
    // Moved during the delay, so the transition has to start from 100 and not from 0. Halfway to
    // 300, at 200 ms, that makes 200.
    box.x = 100;
    engine.run(150ms);
    EXPECT_NEAR(box.x, 200, 0.01);
    EXPECT_NEAR(box.width(), 20, 0.01);
    // Stops one step short of the end, so that the next step alone must complete it.
    engine.run(100ms - stepTime);
    EXPECT_TRUE(engine.isBusy());
    engine.step();
    EXPECT_EQ(box.x, 300);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine.isBusy());
}

TEST_F(Motion, FromJumpsAtOnceAndReturns) {
    box.y = 40;
    box.animateFrom({.time = 100ms, .delay = 1s, .y = -30, .isRelative = true});
    // The relative -30 is applied to 40 at once, although the delay of a second has not begun to
    // pass.
    EXPECT_EQ(box.y, 10);
    engine.run(1100ms);
    EXPECT_EQ(box.y, 40);
}

TEST_F(Motion, LoopsKeepTheirPaceAndAreNotWaitedFor) {
    box.animate({.time = 110ms, .rotation = 110, .iterations = Tween::endless, .onRepeat = count});
    EXPECT_FALSE(engine.isBusy());
    // 1150 ms hold ten rounds of 110 ms and 50 ms more, hence a rotation of 50. Time left over in
    // the step that ends a round must count towards the next, or the loop would fall behind.
    engine.run(1150ms);
    EXPECT_EQ(completions, 10);
    EXPECT_NEAR(box.rotation, 50, 0.01);
}

TEST_F(Motion, CancelledOrPausedOnesStayWhereTheyAre) {
    box.animate({.time = 200ms, .x = 100, .tag = "walk", .onComplete = count});
    Transition fall = box.animate({.time = 200ms, .y = 100, .onComplete = count});
    engine.run(100ms);
    box.cancelAnimations("walk");
    // Pausing keeps the remaining 100 ms for `resume`, while cancelling drops the transition
    // without calling its completion, so only one is counted.
    fall.pause();
    engine.run(1s);
    EXPECT_LT((box.position() - Vec2{50, 50}).length(), 0.01);
    fall.resume();
    engine.run(100ms);
    EXPECT_EQ(box.y, 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Motion, MovesCornersColoursAndEffectParameters) {
    // Defined before use, with a speed of 1 to start from; halfway to 3 it has to be 2.
    engine.effects().define({.name = "glow", .parameters = {{.name = "speed", .value = {1}}}});
    box.setEffect("generator.custom.glow");
    box.animate({.time = 200ms,
                 .color = colors::black,
                 .corners = Quad{{{}, {8, 0}}},
                 .effect = {{"speed", 3}}});
    engine.run(100ms);
    EXPECT_NEAR(box.color.g, 0.5, 0.001);
    EXPECT_NEAR(box.corners[1].x, 4, 0.001);
    EXPECT_NEAR(box.effect()->get("speed"), 2, 0.001);
    // The transition still has a parameter of this effect to move. It must carry on with the
    // colour all the same.
    box.clearEffect();
    engine.run(100ms);
    EXPECT_EQ(box.color, colors::black);
    // A plain group has no width of its own to animate.
    EXPECT_THROW(stage.animate({.width = 1}), std::invalid_argument);
}

TEST_F(Motion, AnErrorInACompletionIsReportedAndStopsNothing) {
    box.animate({.time = 0ms, .onComplete = [] { throw std::runtime_error("broken"); }});
    box.animate({.time = 0ms, .onComplete = count});
    // Even with a time of zero, completions wait for the engine to step and never run inside
    // `animate`.
    EXPECT_EQ(completions, 0);
    engine.run(100ms);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(takeProblems(), testing::ElementsAre("transition: broken"));
}

} // namespace
} // namespace engine
