/*
 * Checks the tree of display nodes: bounds through nested transforms, order and parents of
 * children, removal while handlers run, image sizes and what is in sight. The removal tests start
 * timers, frame handlers and transitions, remove the node from a callback and then step the engine
 * to see that nothing left over runs. Leaving the tree and being destroyed are checked separately,
 * since a node must outlive the handler that removes it.
 */
#include "Engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Tree = EngineTest;

/// Tells when it is destroyed.
struct Tracked : Group {
    explicit Tracked(bool& flag) : isDestroyed(flag) {
        add<Rectangle>({.x = 50, .y = 50, .width = 100, .height = 100});
    }
    ~Tracked() override { isDestroyed = true; }

    // Refers to a local of the test, so the engine has to destroy the node before that local goes
    // out of scope.
    bool& isDestroyed;
};

TEST_F(Tree, BoundsFollowAnchorsMirroringRotationAndGroups) {
    auto& group = stage.add<Group>({.x = 100, .y = 100});
    auto& box =
        group.add<Rectangle>({.x = 10, .width = 40, .height = 20, .anchor = anchors::topLeft});
    group.add<Group>({.x = -500}); // Empty, so it must not stretch the bounds.
    EXPECT_THAT(group.stageBounds(), IsBox(110, 100, 150, 120));

    // Mirrors about the anchor at x = 10: the width of 40 doubles to 80 and reaches left to -70.
    // `width()` stays 40 because it leaves the scale out.
    box.xScale = -2;
    EXPECT_THAT(box.bounds(), IsBox(-70, 0, 10, 20));
    EXPECT_EQ(box.width(), 40);

    // A quarter turn takes (x, y) to (-y, x), so the box from (-70, 0) to (10, 20) spans -20 to 0
    // and -70 to 10 around the group's position at (100, 100).
    group.rotation = 90;
    EXPECT_THAT(box.stageBounds(), IsBox(80, 30, 100, 110));
    EXPECT_LT((box.toLocal(box.toStage({3, 4})) - Vec2{3, 4}).length(), 0.001f);

    group.rotation = 0;
    // The children's extent of 80 by 20 now ends at the group's position with its bottom right
    // corner, which gives 100 - 80 = 20 and 100 - 20 = 80.
    group.anchorsChildren = true;
    group.anchor = anchors::bottomRight;
    EXPECT_THAT(group.stageBounds(), IsBox(20, 80, 100, 100));
}

TEST_F(Tree, ReordersAndReparents) {
    auto& group = stage.add<Group>();
    auto& a = group.add<Group>();
    auto& b = group.add<Group>();
    auto& c = group.add<Group>();
    a.toFront();
    c.toBack();
    // Children are listed from back to front.
    EXPECT_THAT(group.children(), ElementsAre(&c, &b, &a));

    a.insert(b);
    EXPECT_THAT(group.children(), ElementsAre(&c, &a));
    EXPECT_EQ(b.parent(), &a);
    // `b` is already inside `a`, so this would close a circle in the tree.
    EXPECT_THROW(b.insert(a), std::logic_error);
}

TEST_F(Tree, AnyHandlerMayRemoveItsOwnNodeAndGoOn) {
    using Trigger = std::function<void(Node&, Callback)>;
    // Each entry hooks the same callback to another source. The tap and key entries also fire it
    // at once, inside `trigger`; the others wait for `engine.run`.
    const std::pair<const char*, Trigger> triggers[] = {
        {"timer", [](Node& node, Callback act) { node.every(0ms, act); }},
        {"frame", [](Node& node, Callback act) { node.onFrame(act); }},
        {"update",
         [](Node& node, Callback act) { node.animate({.onUpdate = [=](float) { act(); }}); }},
        {"complete",
         [](Node& node, Callback act) { node.animate({.time = 0ms, .onComplete = act}); }},
        {"tap",
         [&](Node& node, Callback act) {
             node.onTap(act), engine.tap({50, 50});
         }},
        {"key",
         [&](Node& node, Callback act) {
             node.onKey([=](const Key&) { return act(), false; });
             engine.pressKey("a");
         }},
    };
    for (const auto& [kind, trigger] : triggers) {
        SCOPED_TRACE(kind);
        bool isDestroyed = false;
        int calls = 0;
        auto& node = stage.add<Tracked>(isDestroyed);
        const Handle<Node> child = node.child(0);
        trigger(node, [&] {
            ++calls;
            node.remove();
            // Removing twice must do no harm, as the callback cannot know whether the node has
            // already gone.
            node.remove();
            EXPECT_FALSE(child);
            // The child's handle is already empty, but the node itself must live until its handler
            // returns, since the handler's captures may belong to it.
            EXPECT_FALSE(isDestroyed);
            EXPECT_TRUE(engine.touches().hitTest({50, 50}).empty());
            node.add<Group>().after(0ms, [] { ADD_FAILURE() << "started on a removed node"; });
        });
        engine.run(100ms);
        // The timer and the frame handler would repeat within these 100 ms, so a count of one
        // shows that removal stopped them.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(isDestroyed);
        EXPECT_FALSE(engine.isBusy());
    }
}

TEST_F(Tree, WhatIsDueInTheSameStepDoesNotRunForARemovedNode) {
    auto& window = stage.add<Group>();
    auto& inner = window.add<Group>();
    // Removes the parent of `inner`, so the work of a whole subtree has to be dropped although it
    // is due in this very step.
    stage.after(0ms, [&] { window.remove(); });
    inner.after(0ms, [] { ADD_FAILURE(); });
    inner.onFrame([] { ADD_FAILURE(); });
    inner.animate({.time = 0ms, .onComplete = [] { ADD_FAILURE(); }});
    engine.step();
    EXPECT_EQ(engine.transitions().count(), 0u);
}

TEST_F(Tree, ImagesAreMeasuredFromTheirFilesAndMissingOnesReported) {
    drawPicture("wide@2x.png", 80, 40, [](Vec2) { return colors::white; });
    // "@2x" in the name halves the size: 80 by 40 pixels measure 40 by 20. With only a height of
    // 50 given, the width follows the picture's proportions to 100.
    EXPECT_EQ(stage.add<Image>({.path = "wide@2x.png"}).size, (Size{40, 20}));
    EXPECT_EQ(stage.add<Image>({.path = "wide@2x.png", .height = 50}).size, (Size{100, 50}));

    // A JPEG's size comes after segments of other kinds.
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\4ab\xFF\xC0\0\x11\x08\x01\x2C\x02\x00", 17);
    ASSERT_FALSE(writeFile(resources.path() + "/photo.jpg", jpeg));
    ASSERT_FALSE(writeFile(resources.path() + "/cut.jpg", jpeg.substr(0, 9)));
    EXPECT_EQ(stage.add<Image>({.path = "photo.jpg"}).size, (Size{512, 300}));

    EXPECT_FALSE(stage.add<Image>({.path = "cut.jpg"}).hasImage());
    EXPECT_EQ(stage.add<Image>({.path = "none.png", .width = 8, .height = 9}).size, (Size{8, 9}));
    EXPECT_THAT(takeProblems(), ElementsAre("cut.jpg", "none.png"));
}

TEST_F(Tree, SightEndsAtTheMarginsAndAtClippingContainers) {
    // Positions are centres, so the window spans y from 50 to 150 and the box from 130 to 170. The
    // box lies left of the screen until the wider display adds a margin of 100 there; then the
    // window still clips it at 150.
    auto& window = stage.add<Container>({.x = 0, .y = 100, .width = 200, .height = 100});
    auto& box = window.add<Rectangle>({.x = -60, .y = 50, .width = 40, .height = 40});
    EXPECT_FALSE(box.isInSight());

    engine.setDisplaySize(3068, 1500);
    EXPECT_THAT(engine.screen(), IsBox(-100, 0, 1434, 750));
    EXPECT_THAT(box.visibleBounds(), testing::Optional(IsBox(-80, 130, -40, 150)));

    window.alpha = 0;
    EXPECT_FALSE(box.isInSight());
}

} // namespace
} // namespace engine
