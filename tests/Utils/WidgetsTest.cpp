/*
 * Drives buttons, labels, scroll containers and lists with simulated touches and time, then checks
 * callbacks, sounds, positions and scales. The button tests read the order of callbacks from a
 * shared list that the fixture's button fills. Time moves on through run, so a test must run the
 * clock before it looks at anything that rests, springs back or follows a scroll.
 */
#include "Engine/Audio/Audio.hpp"
#include "Engine/Widgets/ScrollView.hpp"
#include "Utils/ui.hpp"
#include "Utils/ui/ScrollSigns.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = Touch::Phase;

class WidgetsTest : public ScreenTest {
protected:
    /// A button of 100 by 100 at (300, 300) that notes its callbacks.
    ui::Button& addButton(Group& group) {
        return ui::createButton({.group = group,
                                 .x = 300,
                                 .y = 300,
                                 .onpress = [this] { calls.emplace_back("press"); },
                                 .onended = [this] { calls.emplace_back("ended"); },
                                 .onreleased = [this] { calls.emplace_back("released"); }});
    }

    // Leaves the finger down, so that a test can look at the state during the drag; swipe lifts it
    // at the same point.
    void drag(Vec2 from, Vec2 by) {
        engine().touch(Phase::began, from);
        engine().touch(Phase::moved, from + by);
    }

    void swipe(Vec2 from, Vec2 by) {
        drag(from, by);
        engine().touch(Phase::ended, from + by);
    }

    static constexpr Vec2 onButton{300, 300};
    Group& scene = onBlankScene();
    std::vector<std::string> calls;
};

TEST_F(WidgetsTest, AButtonFiresOnAReleaseInsideAndThenRests) {
    const ui::Button& button = addButton(scene);
    // The button reaches 50 to each side of its centre, so a release 51 away is outside: it
    // reports the release but doesn't fire.
    swipe(onButton, {51, 0});
    EXPECT_THAT(calls, ElementsAre("released"));
    EXPECT_FALSE(button.checked());

    calls.clear();
    // A release exactly on the edge, 50 away, still counts as inside.
    swipe(onButton, {50, 0});
    run(250ms);
    // After firing, the button rests and ignores touches. At 250 ms this tap adds nothing; 100 ms
    // later the next one does, which brings the three calls to six.
    engine().tap(onButton);
    EXPECT_THAT(calls, ElementsAre("press", "ended", "released"));
    EXPECT_TRUE(button.checked());

    run(100ms);
    engine().tap(onButton);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(WidgetsTest, AButtonClicksAfterItsActionAndOnlyWhenItFires) {
    // The path of the sound on the first channel after those for music, or an empty string when
    // nothing plays there.
    const auto heard = [] { return engine::audio().playing(engine::Audio::musicChannels + 1); };
    ui::Button& button = addButton(scene);
    swipe(onButton, {51, 0});
    EXPECT_EQ(heard(), "");
    engine().tap(onButton);
    EXPECT_EQ(heard(), sounds::path(sounds::interface::clickTap));

    run(1s);
    // The action itself turns the sound off. Silence afterwards shows that the click comes after
    // the action; a click played first would be heard.
    button.onpress = [] { setSoundOn(false); };
    engine().tap(onButton);
    EXPECT_EQ(heard(), "");
}

TEST_F(WidgetsTest, AButtonHandsADragToTheListAroundIt) {
    struct List : Group {
        bool takeOverTouch(const Touch&) override { return true; }
    };
    const ui::Button& button = addButton(scene.add<List>());
    // The finger is still well inside the button after 11, yet the list takes the touch and the
    // press is dropped. A drag of 8 is short enough to remain a press.
    swipe(onButton, {0, 11});
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(button.isPressed());

    swipe(onButton, {0, 8});
    EXPECT_THAT(calls, ElementsAre("press", "ended", "released"));
}

TEST_F(WidgetsTest, AButtonDisabledUnderTheFingerLetsGoAndPassesTouchesOn) {
    // Added first, this button lies under the second one at the same place and gets touches once
    // the upper one lets them through.
    addButton(scene).onpress = [this] { calls.emplace_back("below"); };
    ui::Button& button = addButton(scene);
    engine().touch(Phase::began, onButton);
    ASSERT_TRUE(button.isPressed());
    button.enabled(false);
    EXPECT_FALSE(button.isPressed());
    EXPECT_FALSE(button.hasFocus());
    engine().touch(Phase::ended, onButton);
    EXPECT_THAT(calls, IsEmpty());

    engine().tap(onButton);
    EXPECT_EQ(calls.front(), "below");
}

TEST_F(WidgetsTest, AButtonMayRemoveItself) {
    ui::Button& button = addButton(scene);
    // The button goes away in the middle of its own callbacks, yet the two that follow must still
    // run. The long run afterwards takes it past its rest, so anything still due then has its
    // turn.
    button.onpress = [&button] { button.remove(); };
    engine().tap(onButton);
    run(1s);
    EXPECT_THAT(calls, ElementsAre("ended", "released"));
}

TEST_F(WidgetsTest, AMissingImageIsReportedAndLeavesABlankAtTheOrigin) {
    const Image& image = ui::createImageRect(
        {.group = scene, .image = "nothing.png", .x = 70, .width = 40, .height = 20, .hide = true});
    // The x of 70 and the wish to hide are not applied to the blank that replaces the image,
    // though its width and height are.
    EXPECT_EQ(image.bounds(), Bounds::centered({40, 20}));
    EXPECT_TRUE(image.isVisible);
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(WidgetsTest, TextsKeepToTheirRoomWhenTheyChange) {
    const std::string saga(60, 'm');
    ui::Label& line = ui::createText({.group = scene, .text = saga, .maxWidth = 200});
    EXPECT_NEAR(line.width(), 200, 0.01);
    // A shorter text must get its full width back, so the narrowing is worked out anew for each
    // text and doesn't build up. The box below does the same with its font size, which returns to
    // 24.
    line.setText("m");
    EXPECT_EQ(line.textObject().xScale, 1);

    ui::Label& box = ui::createText({.group = scene, .text = saga, .width = 400, .maxHeight = 50});
    EXPECT_LE(box.height(), 50);
    box.setText("m");
    EXPECT_EQ(box.textObject().fontSize(), 24);

    const auto& lines = ui::createMultiText({.group = scene, .text = "a\nb\n"}).content();
    // The closing line break opens a third line, which is empty but still has its place.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]->y, 48);
}

TEST_F(WidgetsTest, AFaceHoldsWhatStaysInsideItsRoundedEnds) {
    // The corner radius of 30 is half the height, so the ends are half circles around x = -70 and
    // x = 70. The corner (95, 25) is about 35 from its centre and sticks out; (80, 25) is about 27
    // away and fits.
    const ui::Face pill{
        .box = {-100, -30, 100, 30}, .leftCorners = {30, 30}, .rightCorners = {30, 30}};
    const std::pair<Bounds, bool> areas[] = {
        {{-60, -30, 60, 30}, true}, {{-100, -5, 100, 5}, true}, {{-95, -25, 95, 25}, false},
        {{-110, -5, 0, 5}, false},  {{0, -5, 95, 25}, false},   {{-80, -25, 80, 25}, true},
    };
    for (const auto& [area, holds] : areas)
        EXPECT_EQ(pill.holds(area), holds) << area.left << " " << area.top;
    // Taking 10 off each side leaves a box from (-90, -20) to (90, 20). The second area crosses
    // its top, and the third lies within the box but is cut by the rounding.
    const ui::Face inner = pill.inset(10);
    EXPECT_TRUE(inner.holds({-60, -20, 60, 20}));
    EXPECT_FALSE(inner.holds({-60, -22, 60, 20}));
    EXPECT_FALSE(inner.holds({-88, -15, 88, 15}));
}

TEST_F(WidgetsTest, ACaptionIsNarrowedOrShrunkUntilItKeepsItsMarginAndNoFurther) {
    const ui::Face pill{
        .box = {-100, -30, 100, 30}, .leftCorners = {30, 30}, .rightCorners = {30, 30}};
    const auto addButton = [&](const std::string& text, float size, Vec2 offset = {}) -> auto& {
        return ui::createButton({.group = scene,
                                 .width = 220,
                                 .height = 80,
                                 .caption = {.text = text, .size = size},
                                 .offset = offset,
                                 .face = pill});
    };
    // Multiplies the scale of the text line by that of the caption around it, so the result is the
    // whole squeeze, whichever of the two carries it.
    const auto squeeze = [](const ui::Button& button) {
        const auto& line = dynamic_cast<const ui::Label&>(button.caption()).textObject();
        return Vec2{line.xScale * button.caption().xScale, line.yScale * button.caption().yScale};
    };

    ui::Button& shortOne = addButton("OK", 24);
    EXPECT_EQ(squeeze(shortOne), (Vec2{1, 1}));
    shortOne.setText("MMMMMMMMM");
    // A caption that is too wide is narrowed and keeps its height; one that is too tall, like the
    // large letter below, shrinks evenly in both directions.
    EXPECT_FALSE(shortOne.captionTouchesEdge());
    EXPECT_LT(squeeze(shortOne).x, 1);
    EXPECT_EQ(squeeze(shortOne).y, 1);
    shortOne.setText("OK");
    EXPECT_EQ(squeeze(shortOne), (Vec2{1, 1}));

    const ui::Button& tall = addButton("O", 60);
    EXPECT_FALSE(tall.captionTouchesEdge());
    EXPECT_LT(squeeze(tall).y, 1);
    EXPECT_EQ(squeeze(tall).x, squeeze(tall).y);

    EXPECT_FALSE(shortOne.isCaptionCrammed() || tall.isCaptionCrammed());

    // What needs more keeps off the edge all the same, and says that it wants a shorter wording.
    ui::Button& tooLong = addButton(std::string(30, 'M'), 24);
    EXPECT_FALSE(tooLong.captionTouchesEdge());
    EXPECT_TRUE(tooLong.isCaptionCrammed());
    EXPECT_LT(squeeze(tooLong).x, 0.5);
    tooLong.setText("OK");
    EXPECT_FALSE(tooLong.isCaptionCrammed());
    // A caption written beside the face is no business of the face.
    const ui::Button& beside = addButton(std::string(30, 'M'), 24, {0, 60});
    EXPECT_FALSE(beside.captionTouchesEdge());
    EXPECT_EQ(squeeze(beside), (Vec2{1, 1}));
}

TEST_F(WidgetsTest, AScrollContainerFollowsTheFingerAndSpringsBack) {
    auto& map = scene.add<Group>();
    map.add<Rectangle>({.width = 1000, .height = 300});
    auto& stars = scene.add<Rectangle>({.width = 800, .height = 300});
    auto& scroll = ui::createScrollContainer(
        {.group = scene, .init = map, .x = 400, .y = 300, .width = 600, .height = 300});
    scroll.add(stars);
    scroll.addAllListeners();

    drag(onButton, {320, 40});
    run(2s);
    // A layer 1000 wide in a window of 600 can move (1000 - 600) / 2 = 200 either way. The drag of
    // 320 goes 120 too far, and just about 12 of that shows while the finger holds it.
    EXPECT_NEAR(map.x, 212.3, 0.1);
    EXPECT_EQ(map.y, 0) << "the layer is no higher than the window";

    engine().touch(Phase::ended, onButton);
    run(2s);
    EXPECT_NEAR(map.x, 200, 0.1);
    // The second layer is 800 wide, so its own limit is (800 - 600) / 2 = 100.
    EXPECT_NEAR(stars.x, 100, 0.1);

    scroll.moveTo(-50, 0);
    EXPECT_NEAR(map.x, -50, 0.01);
    scroll.disabled = true;
    swipe(onButton, {100, 0});
    run(1s);
    EXPECT_NEAR(map.x, -50, 0.01);
}

TEST_F(WidgetsTest, AListShowsASignAtEachEdgeBeyondWhichItGoesOn) {
    auto& list = scene.add<engine::ScrollView>({.x = 400, .y = 300, .width = 300, .height = 200});
    list.content().add<Rectangle>({.width = 300, .height = 150, .anchor = anchors::topLeft});
    ui::addScrollSigns(list);
    // Tells whether the sign for earlier rows and the sign for later rows are in sight, in that
    // order.
    const auto signs = [this] { return std::pair{bool(shown("moreBefore")), bool(shown("more"))}; };
    run(20ms);
    EXPECT_EQ(signs(), std::pair(false, false)) << "all of it is in sight";

    // With a length of 500 in a view of 200, the list can scroll by 300. So 0 shows just the later
    // sign, 150 shows both, and 300 shows just the earlier one.
    list.setScrollLength(500);
    run(20ms);
    EXPECT_EQ(signs(), std::pair(false, true));
    const Bounds after = shown("more")->stageBounds();
    EXPECT_GT(after.bottom, 400) << "beyond the edge, not over the rows";

    list.scrollTo(150);
    run(20ms);
    EXPECT_EQ(signs(), std::pair(true, true));
    list.scrollTo(300);
    run(20ms);
    EXPECT_EQ(signs(), std::pair(true, false));

    // The signs must go away together with the list they belong to.
    list.remove();
    run(20ms);
    EXPECT_EQ(signs(), std::pair(false, false));
}

TEST_F(WidgetsTest, ATapOnASignScrollsItsListByAStepTowardsItsEdge) {
    auto& list = scene.add<engine::ScrollView>({.x = 400, .y = 300, .width = 300, .height = 200});
    list.setScrollLength(500);
    ui::addScrollSigns(list);
    run(20ms);
    const auto tapSign = [this](const std::string& name) {
        // The place is looked up anew for each tap, from wherever the sign then stands.
        const Vec2 centre = shown(name)->stageBounds().center();
        engine().touch(Phase::began, centre);
        engine().touch(Phase::ended, centre);
        run(500ms);
    };

    tapSign("more");
    EXPECT_NEAR(list.offset(), 150, 1) << "most of a view, so that its last rows stay in sight";
    tapSign("more");
    // The view is 200 high and a step is 150, so two steps reach 500 - 200 = 300, the end.
    EXPECT_NEAR(list.offset(), 300, 1) << "no further than the list's end";
    tapSign("moreBefore");
    EXPECT_NEAR(list.offset(), 150, 1);
}

} // namespace
} // namespace orbivane
