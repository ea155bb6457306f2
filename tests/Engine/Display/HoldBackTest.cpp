/*
 * Checks how the engine keeps screens, parts and scenes out of sight until their pictures are on
 * the device. The fixture stands in for the renderer: arrive() marks a picture as present, and
 * paint() lets the engine ask about it and decide what may show. A frame's passes hold what is
 * drawn now, its upcoming what is still needed. Input kept during a wait is delivered by a later
 * step, so the order of arrive, paint and step matters in these tests.
 */
#include "Engine/EngineTest.hpp"
#include "Engine/Render/DrawList.hpp"

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;

/// A renderer's answers without a renderer: a picture is on the device once the test says so.
class HoldBackTest : public EngineTest {
protected:
    HoldBackTest() {
        for (const char* name : {"first.png", "second.png"})
            drawPicture(name, 8, 8, [](Vec2) { return colors::white; });
        engine.holdBack().setEnabled(true);
    }
    // This body runs before log and the sets are destroyed, so the engine shuts down while the
    // things its callbacks and scenes refer to still exist.
    ~HoldBackTest() override { engine.shutDown(); }

    TextureRef picture(const std::string& path) { return engine.textures().get(path); }
    // Marks the picture present with its mipmaps; a test that wants it without them fills onDevice
    // directly.
    void arrive(const std::string& path) {
        onDevice.insert(picture(path).get());
        mipmapped.insert(picture(path).get());
    }

    // More than a query: painting is also the moment when a waiting node whose pictures have
    // arrived is let through, so tests call it even when they ignore the result.
    DrawList paint() {
        return engine.paint([this](const Texture& texture, bool withMipmaps) {
            return onDevice.contains(&texture) && (!withMipmaps || mipmapped.contains(&texture));
        });
    }
    // Looks at one list of passes, so callers can tell a picture drawn now from one merely asked
    // for in upcoming.
    static bool uses(const std::vector<Pass>& passes, const TextureRef& texture) {
        bool found = false;
        forEachTexture(passes, [&](const TextureRef& used, bool) { found |= used == texture; });
        return found;
    }
    // Paints a whole new frame at each call, which may itself end a wait.
    bool draws(const std::string& path) { return uses(paint().passes, picture(path)); }

    std::set<const Texture*> onDevice;
    std::set<const Texture*> mipmapped;
    std::vector<std::string> log;
};

TEST_F(HoldBackTest, AScreenWaitsUnseenAndStillAndKeepsTheInputUntilItsPicturesAreThere) {
    // Covers the whole screen, so a tap that fell through the waiting image would be logged as
    // "below".
    stage.add<Rectangle>(engine.screen(), colors::black).onTap([this] {
        log.emplace_back("below");
    });
    auto& screen = stage.add<Image>({.path = "first.png", .x = 50, .y = 50, .width = 100});
    screen.onTap([this] { log.emplace_back("tap"); });
    screen.onKey([this](const Key& key) {
        if (key.phase == Key::Phase::down)
            log.emplace_back(key.name);
        return true;
    });
    screen.animate({.time = 100ms, .x = 150});
    engine.holdBackUntilPictured(screen);

    // Not drawn, but named in upcoming; without that the host would not learn which picture to
    // send.
    const DrawList waiting = paint();
    EXPECT_FALSE(uses(waiting.passes, picture("first.png")));
    EXPECT_TRUE(uses(waiting.upcoming, picture("first.png")));
    engine.tap({50, 50});
    engine.pressKey("escape");
    // Twice the animation's 100ms pass, yet x stays at 50, because a waiting screen's animations
    // stand still.
    engine.run(200ms);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screen.x, 50);
    EXPECT_TRUE(engine.isBusy());

    arrive("first.png");
    // The frame painted inside draws() ends the wait; the kept tap and key are handed over by the
    // step after it, in the order they came.
    EXPECT_TRUE(draws("first.png"));
    EXPECT_FALSE(engine.holdBack().any());
    engine.step();
    EXPECT_THAT(log, ElementsAre("tap", "escape"));
    // The animation has its full 100ms still to go, as its time starts only when the screen shows.
    engine.run(100ms);
    EXPECT_EQ(screen.x, 150);
}

TEST_F(HoldBackTest, InputThatComesAfterKeptInputWaitsBehindItThoughTheScreenHasShown) {
    auto& screen = stage.add<Image>({.path = "first.png", .x = 50, .y = 50, .width = 100});
    screen.onTap([this] { log.emplace_back("tap"); });
    engine.holdBackUntilPictured(screen);
    paint();
    // The beginning is kept, as the screen still waits. The end comes after the screen has shown
    // but before a step has delivered the beginning; handed on at once, it would overtake it and
    // no tap would result.
    engine.touch(Touch::Phase::began, {60, 60});
    // The screen shows in the frame between the finger's landing and its lifting.
    arrive("first.png");
    paint();
    engine.touch(Touch::Phase::ended, {60, 60});
    engine.step();
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(HoldBackTest, AScreenShowsAfterASecondOrWhenTheHostStopsSendingPictures) {
    // Shown, it draws each picture as it comes.
    auto& late = stage.add<Image>({.path = "first.png"});
    engine.holdBackUntilPictured(late);
    // 900ms is short of the one-second limit; the 150ms below bring the wait to 1050ms and past
    // it.
    engine.run(900ms);
    paint();
    EXPECT_FALSE(late.isShown());
    engine.run(150ms);
    const DrawList overdue = paint();
    EXPECT_TRUE(late.isShown());
    // An overdue screen shows without its picture, which stays in upcoming so that it can still
    // arrive.
    EXPECT_TRUE(uses(overdue.upcoming, picture("first.png")));
    arrive("first.png");
    EXPECT_TRUE(draws("first.png"));

    auto& other = stage.add<Image>({.path = "second.png"});
    engine.holdBackUntilPictured(other);
    paint();
    EXPECT_FALSE(other.isShown());
    // Switching off releases the waiting screen at once, with no paint in between.
    engine.holdBack().setEnabled(false);
    EXPECT_TRUE(other.isShown());
    EXPECT_FALSE(engine.holdBack().any());
}

TEST_F(HoldBackTest, AScreenInAHiddenGroupKeepsNoInputAndWaitsAsAPartWhenTheGroupShows) {
    stage.add<Rectangle>(engine.screen(), colors::black).onTap([this] {
        log.emplace_back("below");
    });
    auto& hidden = stage.add<Group>();
    hidden.isVisible = false;
    // The screen cannot be seen inside the hidden group, so it must not hold up input meant for
    // what is visible.
    engine.holdBackUntilPictured(hidden.add<Image>({.path = "first.png"}));
    paint();
    engine.tap({300, 300});
    engine.step();
    EXPECT_THAT(log, ElementsAre("below"));
    EXPECT_FALSE(engine.isBusy());

    hidden.isVisible = true;
    // Now that the group is visible the image is still left out of the frame until its picture
    // arrives.
    EXPECT_FALSE(draws("first.png"));
    arrive("first.png");
    EXPECT_TRUE(draws("first.png"));
}

TEST_F(HoldBackTest, APartSeenForTheFirstTimeWaitsForItsPicturesAndTheInputDoesNot) {
    auto& button = stage.add<Rectangle>({.x = 50, .y = 50, .width = 100, .height = 100});
    button.onTap([this] { log.emplace_back("button"); });
    paint();
    auto& badge = stage.add<Image>({.path = "first.png", .x = 40, .y = 40, .width = 20});
    badge.onTap([this] { log.emplace_back("badge"); });
    badge.animate({.time = 100ms, .alpha = 0.5f});
    // No holdBackUntilPictured() call here: a node newly added to a visible stage waits for its
    // picture by itself.
    EXPECT_FALSE(draws("first.png"));
    EXPECT_FALSE(badge.isShown());
    // The unseen badge lies over the button, and takes nothing from it.
    engine.tap({50, 50});
    engine.run(100ms);
    EXPECT_THAT(log, ElementsAre("button"));
    // The badge's fade has not begun, although its 100ms have passed; it runs in full after the
    // picture arrives.
    EXPECT_EQ(badge.alpha, 1);

    arrive("first.png");
    EXPECT_TRUE(draws("first.png"));
    engine.run(100ms);
    EXPECT_EQ(badge.alpha, 0.5f);
}

TEST_F(HoldBackTest, AChangedPictureLeavesTheOneBeforeUntilItIsThereWithoutHoldingTheFrame) {
    arrive("first.png");
    auto& image = stage.add<Image>({.path = "first.png"});
    EXPECT_TRUE(draws("first.png"));
    image.setImage("second.png");
    // The frame draws the old picture and asks for the new one, so the image never goes blank
    // during the change.
    const DrawList changing = paint();
    EXPECT_TRUE(uses(changing.passes, picture("first.png")));
    EXPECT_TRUE(uses(changing.upcoming, picture("second.png")));
    arrive("second.png");
    EXPECT_TRUE(draws("second.png"));
    EXPECT_FALSE(draws("first.png"));
}

TEST_F(HoldBackTest, InputAfterTheWaitComesBehindWhatWasKept) {
    auto& screen = stage.add<Image>({.path = "first.png", .width = 100});
    screen.onTap([this] { log.emplace_back("tap"); });
    screen.onKey([this](const Key& key) {
        if (key.phase == Key::Phase::down)
            log.emplace_back(key.name);
        return true;
    });
    engine.holdBackUntilPictured(screen);
    paint();
    engine.pressKey("escape");
    arrive("first.png");
    // The screen shows in this frame, but escape stays queued until the next step, so the tap must
    // join the queue behind it.
    paint();
    // The window's next input comes before its next step.
    engine.tap({10, 10});
    engine.step();
    EXPECT_THAT(log, ElementsAre("escape", "tap"));
}

TEST_F(HoldBackTest, AScreenAppearsOnlyWithTheWindowsThatWaitInsideIt) {
    auto& screen = stage.add<Group>();
    screen.add<Image>({.path = "first.png"});
    auto& window = screen.add<Image>({.path = "second.png", .x = 200});
    // Even at alpha 0 a waiting window has its pictures looked up, which is why second.png turns
    // up in upcoming below.
    window.alpha = 0;
    engine.holdBackUntilPictured(window);
    engine.holdBackUntilPictured(screen);
    arrive("first.png");
    // The screen's own picture is there, but the window inside it still lacks second.png, so
    // neither may appear.
    const DrawList waiting = paint();
    EXPECT_FALSE(uses(waiting.passes, picture("first.png")));
    EXPECT_TRUE(uses(waiting.upcoming, picture("second.png")));
    EXPECT_TRUE(engine.holdBack().holdsScreen());
    arrive("second.png");
    window.alpha = 1;
    const DrawList whole = paint();
    EXPECT_TRUE(uses(whole.passes, picture("first.png")));
    EXPECT_TRUE(uses(whole.passes, picture("second.png")));
}

TEST_F(HoldBackTest, AScreenUnderAHiddenGroupKeepsNoInput) {
    auto& hidden = stage.add<Group>();
    hidden.isVisible = false;
    auto& window = hidden.add<Image>({.path = "first.png"});
    engine.holdBackUntilPictured(window);
    paint();
    // A hold on a node under a hidden group does not count as waiting, so the tap below is logged
    // without even a step.
    EXPECT_FALSE(engine.holdBack().any());
    stage.add<Rectangle>(engine.screen(), colors::black).onTap([this] { log.emplace_back("tap"); });
    engine.tap({10, 10});
    EXPECT_THAT(log, ElementsAre("tap"));
}

/// A node whose drawing fails, as a broken picture's might.
class Failing : public Node {
    // Throws in the middle of the paint, where a changed look would be left behind if it were
    // restored only on the normal way out.
    void draw(Painter&) override { throw std::runtime_error("broken"); }
};

TEST_F(HoldBackTest, TheTrialLeavesAWaitingNodesLookAsItWasWhateverHappens) {
    auto& node = stage.add<Failing>();
    // With both at 0 the node would draw nothing, yet the throw shows that the trial reaches
    // draw(). Whatever it alters for that must be put back even as the exception leaves paint().
    node.alpha = 0;
    node.xScale = 0;
    engine.holdBackUntilPictured(node);
    EXPECT_THROW(paint(), std::runtime_error);
    EXPECT_EQ(node.alpha, 0);
    EXPECT_EQ(node.xScale, 0);
}

TEST_F(HoldBackTest, APictureThatShrinksIsDrawnWhileItsMipmapsAreMade) {
    // On the device but without mipmaps, so the fixture answers no whenever mipmaps are asked for.
    onDevice.insert(picture("first.png").get());
    auto& image = stage.add<Image>({.path = "first.png", .width = 8});
    EXPECT_TRUE(draws("first.png"));
    // The 8-pixel picture now covers 2 pixels. Missing mipmaps must not make a picture already on
    // show vanish.
    image.xScale = image.yScale = 0.25f;
    EXPECT_TRUE(draws("first.png"));
}

class PicturedScene : public Scene {
public:
    explicit PicturedScene(std::vector<std::string>* log) : _log(*log) {}

private:
    void create() override { add<Image>({.path = "first.png"}); }
    void didShow() override { _log.emplace_back("didShow"); }

    // Refers to the caller's vector, which must outlive the scene.
    std::vector<std::string>& _log;
};

TEST_F(HoldBackTest, ANewSceneShowsOnlyOnceItsPicturesAreThereEvenWithoutAFade) {
    engine.scenes().go<PicturedScene>(0ms, &log);
    // With a fade of 0ms only the missing picture can keep the change open and didShow() from
    // being called.
    engine.run(100ms);
    EXPECT_FALSE(draws("first.png"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(engine.scenes().isChanging());
    arrive("first.png");
    EXPECT_TRUE(draws("first.png"));
    engine.step();
    EXPECT_THAT(log, ElementsAre("didShow"));
}

TEST_F(HoldBackTest, ANewSceneFadesInOnlyOnceItsPicturesAreThere) {
    engine.scenes().go<PicturedScene>(100ms, &log);
    // The new scene's picture must stay out of every one of these frames, as it has not arrived.
    for (int frame = 0; frame < 30; ++frame) {
        engine.step();
        EXPECT_FALSE(draws("first.png"));
    }
    EXPECT_TRUE(engine.scenes().isChanging());
    arrive("first.png");
    paint();
    EXPECT_FALSE(engine.holdBack().any());
    // The veil has only begun to lift.
    engine.run(50ms);
    EXPECT_TRUE(log.empty());
    // 110ms since the picture's frame outlast the 100ms fade, while 50ms did not: the fade in is
    // timed from that frame, not from go(), and didShow() waits for its end.
    engine.run(60ms);
    EXPECT_THAT(log, ElementsAre("didShow"));
    EXPECT_FALSE(engine.scenes().isChanging());
    EXPECT_TRUE(draws("first.png"));
}

} // namespace
} // namespace engine
