/*
 * Fires weapon effects on a bare layer and counts their hits as the engine's time is run forward.
 * A table pairs each creating function with the time its hit is due, and most tests walk through
 * that table with the same shot. Creation and launch are separate steps, and time counts from the
 * launch. Besides the hits, the tests compare the engine's running work with a count taken
 * beforehand, which shows whether an effect left anything behind.
 */
#include "GameUi/WeaponEffects.hpp"

#include "Engine/Engine.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::gameui {
namespace {

using Builder = WeaponEffect& (*)(const WeaponEffectOptions&);

struct Kind {
    const char* name;
    Builder create;
    Millis hitAt; ///< Over a distance of 410.
};

const Kind kinds[] = {
    {"beam", createBeam, 280ms},         {"ship beam", createShipBeam, 280ms},
    {"sting", createSting, 140ms},       {"rocket", createRocket, 510ms},
    {"waves", createEmi, 1420ms},        {"brain blast", createBrainbang, 700ms},
    {"spores", createSporeBeam, 840ms},  {"lightning", createLightning, 480ms},
    {"blast", createRocketBang, 800ms},  {"neighbour's blast", createRocketNeighbourBang, 800ms},
    {"bomb", createSelfbombBang, 800ms}, {"radiation", createRadiationbombBang, 800ms},
    {"strike", createHandStrike, 250ms}, {"heal", createRepairHilling, 1000ms},
    {"tesla", createTeslaBang, 630ms},
};

class WeaponEffectsTest : public GameTest {
protected:
    WeaponEffectsTest() : GameTest({.startsGame = false}) { run(1s); }

    // The shot starts at x 500, so a target at 910 gives the distance of 410 that the table's
    // times are for. The callback counts into the fixture, which outlives the effects on its
    // layer.
    WeaponEffectOptions shotTo(float x2, float y2 = 300) {
        return {.group = layer, .x1 = 500, .y1 = 300, .x2 = x2, .y2 = y2, .oncomplete = [this] {
                    ++hits;
                }};
    }
    // Sums transitions, timers and frame handlers. The sum need not be zero at rest, so tests
    // compare it with a value taken before the first effect.
    std::size_t running() {
        return engine().transitions().count() + engine().runtime().timers().count() +
               engine().frame.count();
    }

    engine::Group& layer = engine().stage().add<engine::Group>();
    int hits = 0;
};

TEST_F(WeaponEffectsTest, EachReportsItsHitOnTime) {
    // The hit may miss its time by up to three engine steps. For the sting, due at 140 ms, there
    // must be none at 140 ms less three steps and one at 140 ms plus three steps.
    constexpr Millis slack = 3 * engine::stepTime;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        hits = 0;
        auto& effect = kind.create(shotTo(910));
        // Waiting before the launch shows that an effect does not start its clock when it is
        // created.
        run(2s);
        effect.launch();
        run(kind.hitAt - slack);
        EXPECT_EQ(hits, 0);
        run(2 * slack);
        EXPECT_EQ(hits, 1);
        layer.clear();
    }
}

TEST_F(WeaponEffectsTest, EachHitsOnceAndLeavesNothingAtAnyDistance) {
    const std::size_t idle = running();
    for (const Kind& kind : kinds) {
        // From x 500 these are distances of 0, 10, 410 to the left and 700 to the right. At zero
        // the shot has no direction, yet it must still hit.
        for (const float x2 : {500.0f, 510.0f, 90.0f, 1200.0f}) {
            SCOPED_TRACE(std::string(kind.name) + " to " + numberText(x2));
            hits = 0;
            auto& effect = kind.create(shotTo(x2));
            effect.launch();
            // A second launch must change nothing, as the single hit below shows.
            effect.launch();
            run(3s);
            EXPECT_EQ(hits, 1);
            EXPECT_EQ(layer.childCount(), 0u);
            EXPECT_EQ(running(), idle);
        }
    }
}

TEST_F(WeaponEffectsTest, TheBattleMayEndInFlightOrWithTheHit) {
    const std::size_t idle = running();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        hits = 0;
        kind.create(shotTo(910)).launch();
        // The earliest hit in the table is due at 140 ms, so at 50 ms the shot is still in flight.
        // Clearing the layer must cancel its hit: the one hit counted at the end belongs to the
        // second shot.
        run(50ms);
        layer.clear();

        WeaponEffectOptions lastShot = shotTo(910);
        // Empties the layer from within the effect's own callback, so the effect must not rely on
        // its place there once it has reported.
        lastShot.oncomplete = [this] { ++hits, layer.clear(); };
        kind.create(lastShot).launch();
        run(3s);
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(running(), idle);
    }
}

TEST_F(WeaponEffectsTest, AnEffectThatEndsBeforeItsHitStillReportsIt) {
    const auto shortDischarge = [](WeaponEffect& effect) {
        effect.after(140ms, [&effect] { effect.hit(); });
        // The end at 100 ms comes before the hit at 140 ms. Finishing must report the hit itself,
        // and the later timer must not report it again.
        effect.after(100ms, [&effect] { effect.finish(); });
    };
    layer.add<WeaponEffect>(shortDischarge, [this] { ++hits; }).launch();
    run(1s);
    EXPECT_EQ(hits, 1);
}

TEST_F(WeaponEffectsTest, OnlyTheAttackedTileThrowsFragments) {
    for (const auto& [area, pieces] : {std::pair{0, 9u}, std::pair{1, 1u}}) {
        WeaponEffectOptions bomb = shotTo(700);
        bomb.area = area;
        auto& effect = createSelfbombBang(bomb);
        effect.launch();
        // At 400 ms, half way to this bomb's hit, the fragments are in the air. Children are
        // counted on the effect itself, so the first bomb left on the layer does not disturb the
        // second count.
        run(400ms);
        EXPECT_EQ(effect.childCount(), pieces);
    }
}

TEST_F(WeaponEffectsTest, MarkersStayUntilTheyAreRemoved) {
    const std::size_t idle = running();
    for (const auto create : {createDefense, createAiming, createParalyzed, createTelepat}) {
        engine::Node& marker = create({.group = layer, .x1 = 300, .y1 = 200});
        // Markers have no end of their own, so they must still be in sight after five seconds.
        run(5s);
        EXPECT_TRUE(marker.isInSight());
        marker.remove();
        run(50ms);
        EXPECT_EQ(running(), idle);
    }
}

} // namespace
} // namespace orbivane::gameui
