/*
 * Checks the way of touches, taps, keys and events from the engine to the nodes. Most tests put
 * overlapping squares on the stage, send input through the engine and compare who heard it, in
 * which order, with a list of names. Others remove a node or suspend the engine in the middle of a
 * touch, where the rest must reach nobody.
 */
#include "Engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Phase = Touch::Phase;

class Input : public EngineTest {
protected:
    /// A square from (0, 0) to (100, 100).
    static Rectangle& square(Group& group) {
        return group.add<Rectangle>(Bounds{0, 0, 100, 100}, colors::white);
    }

    // Notes the name only when a touch begins, so a tap adds a node once and not again at its end.
    // Returning `keeps` as true stops the touch from going further.
    void listen(Node& node, const std::string& name, bool keeps = false) {
        node.onTouch([=, this](const Touch& touch) {
            if (touch.began())
                heard.push_back(name);
            return keeps;
        });
    }

    // Looks for the node anywhere in the list of hits, so something lying in front of it does not
    // matter.
    bool hits(const Node& node, Vec2 point) {
        const auto all = engine.touches().hitTest(point);
        return std::find(all.begin(), all.end(), &node) != all.end();
    }

    std::vector<std::string> heard;
};

TEST_F(Input, TouchesGoFrontToBackAndUpUntilKept) {
    listen(square(stage), "scene");
    auto& window = stage.add<Group>();
    listen(window, "window");
    auto& button = square(window);
    listen(button, "button");
    listen(square(window), "label");
    engine.tap({50, 50});
    // The label was added last and lies in front. After the siblings comes their parent, and only
    // then the square behind the window.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("label", "button", "window", "scene"));

    listen(button, "button", true);
    engine.tap({50, 50});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("label", "button"));

    button.isTouchEnabled = false;
    // The window's listener does not keep the touch, so it is this flag that holds it back from
    // the scene.
    window.blocksTouches = true;
    engine.tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("label", "window"));
}

TEST_F(Input, WhatCanBeHit) {
    auto& group = stage.add<Group>();
    auto& box = square(group);
    box.color = colors::clear;
    // A clear colour does not prevent a hit, and the edge at x = 100 still belongs to the square.
    EXPECT_TRUE(hits(box, {100, 50}));
    group.alpha = 0;
    EXPECT_FALSE(hits(box, {50, 50}));
    // Set on the group, this makes even its invisible children open to hits.
    group.isHitTestable = true;
    EXPECT_TRUE(hits(box, {50, 50}));
    box.xScale = 0;
    EXPECT_FALSE(hits(box, {50, 50}));

    auto& cell = square(stage);
    // Moves corners by offsets: the first goes right by 40, which leaves (10, 10) outside, and the
    // third from x = 100 to 130, which takes in (115, 95).
    cell.corners = {{{40, 0}, {-40, 0}, {30, 0}, {}}};
    EXPECT_FALSE(hits(cell, {10, 10}));
    EXPECT_TRUE(hits(cell, {115, 95}));

    auto& disc = stage.add<Circle>({.x = 50, .y = 50, .radius = 50});
    // The point is about 42 from the centre and inside the radius of 50; (10, 10) is about 57
    // away, though within the disc's bounds.
    EXPECT_TRUE(hits(disc, {20, 20}));
    EXPECT_FALSE(hits(disc, {10, 10}));

    // The container is centred on (0, 0) and clips at 30, so of the square only the part up to
    // (30, 30) can be hit.
    auto& clipped = square(stage.add<Container>({.width = 60, .height = 60}));
    EXPECT_TRUE(hits(clipped, {20, 20}));
    EXPECT_FALSE(hits(clipped, {40, 20}));
}

TEST_F(Input, ATapNeedsBothEndsInsideAndGivesWayToAScrollingAncestor) {
    struct List : Group {
        bool takeOverTouch(const Touch&) override { return scrolls; }
        bool scrolls = false;
    };
    auto& list = stage.add<List>();
    int taps = 0;
    square(list.add<Group>()).onTap([&] { ++taps; });
    const auto drag = [&](Vec2 from, Vec2 to) {
        engine.touch(Phase::began, from);
        engine.touch(Phase::moved, to);
        // Must be read before the touch ends, because the end releases the focus.
        const bool listHasIt = list.hasFocus();
        engine.touch(Phase::ended, to);
        return std::pair{std::exchange(taps, 0), listHasIt};
    };
    EXPECT_EQ(drag({50, 50}, {90, 50}), std::pair(1, false));
    EXPECT_EQ(drag({50, 50}, {150, 50}), std::pair(0, false));
    EXPECT_EQ(drag({150, 50}, {50, 50}), std::pair(0, false));
    list.scrolls = true;
    // A move of 10 still leaves the tap to the square; at 11 the list takes the touch over and no
    // tap follows.
    EXPECT_EQ(drag({50, 50}, {60, 50}), std::pair(1, false));
    EXPECT_EQ(drag({50, 50}, {50, 61}), std::pair(0, true));
    EXPECT_EQ(engine.touches().focus(), nullptr);
}

TEST_F(Input, TheRestOfATouchWhoseNodeWasRemovedReachesNobody) {
    square(stage).onTouch([](const Touch&) { return ADD_FAILURE(), true; });
    auto& button = square(stage);
    button.onTap([] { ADD_FAILURE(); });
    engine.touch(Phase::began, {50, 50});
    // The button is gone between the two halves of the touch. Its end must neither count as a tap
    // nor fall through to the square behind.
    button.remove();
    engine.step();
    engine.touch(Phase::ended, {50, 50});
}

TEST_F(Input, SuspendingCancelsTheTouchAndIsToldOnce) {
    square(stage).onTap([] { ADD_FAILURE(); });
    std::vector<SystemEvent> events;
    engine.systemEvent.connect(stage, [&](SystemEvent event) { events.push_back(event); });
    engine.touch(Phase::began, {50, 50});
    // A resume without a suspend before it and a second suspend in a row change nothing, so
    // listeners are told of just two of the four.
    for (const auto event :
         {SystemEvent::resume, SystemEvent::suspend, SystemEvent::suspend, SystemEvent::resume})
        engine.system(event);
    engine.touch(Phase::ended, {50, 50});
    EXPECT_THAT(events, ElementsAre(SystemEvent::suspend, SystemEvent::resume));
}

TEST_F(Input, TheNewestLivingListenerHearsAKeyFirst) {
    stage.onKey([&](const Key&) { return heard.emplace_back("game"), true; });
    auto& alert = stage.add<Group>();
    alert.onKey([&](const Key& key) { return heard.emplace_back("alert"), key.name == "enter"; });
    engine.key({.name = "enter"});
    engine.key({.name = "f11"});
    alert.remove();
    engine.key({.name = "enter"});
    // The alert keeps "enter" but passes "f11" on to the game, which hears "enter" itself once the
    // alert is removed.
    EXPECT_THAT(heard, ElementsAre("alert", "alert", "game", "game"));
}

TEST_F(Input, NamedEventsCarryTheirValueToLivingListeners) {
    auto& banner = stage.add<Group>();
    engine.events().listen<std::string>(banner, "won",
                                        [&](const auto& prize) { heard.push_back(prize); });
    // Wrapped in `std::string` to match the type listened for; a bare literal would be a `const
    // char*`.
    engine.events().dispatch("won", std::string("ore"));
    engine.events().dispatch("lost", std::string("hull"));
    banner.remove();
    engine.events().dispatch("won", std::string("food"));
    EXPECT_THAT(heard, ElementsAre("ore"));
}

} // namespace
} // namespace engine
