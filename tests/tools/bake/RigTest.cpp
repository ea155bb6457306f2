// Figures from their scripts, through the baked files, to the engine's Rig node.
#include "Engine/Rig/Rig.hpp"

#include "BuildSettings.hpp"
#include "Engine/Core/Cipher.hpp"
#include "Engine/Display/Group.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Host/OffscreenHost.hpp"
#include "Workshop.hpp"
#include "bake/rigs/Curve.hpp"

namespace bake {
namespace {

using engine::Rig;
using engine::rig::Property;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Dereferences its argument, so the slot must have been found. Half a unit of tolerance absorbs
// the rounding of baked values.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg->x << ", " << arg->y;
    return std::abs(arg->x - x) < 0.5f && std::abs(arg->y - y) < 0.5f;
}

class Rigs : public Workshop {
protected:
    // A leg for most tests: hips 80 above the origin, then thigh and shin of 50 each, with the
    // foot held at the bone step, which stays at the origin. Its animations last one second: slide
    // moves the hips 60 to the right, and crouch sets their height to -60.
    Rigs() {
        write("rigs/plans/leg.rig", R"(
            part hips at 0 -80
            mark thigh in hips
            mark shin in thigh at 0 50 turn 20
            mark foot in shin at 0 50
            bone step
            reach foot step
            animation slide 1
              hips x 0 60 linear
            animation crouch 1
              hips y 100:=-60
            alias duck crouch)");
    }

    // The script follows the bake line inside the metadata, and rest goes in front of the hips.
    // The hips reach from -10 to 30 across, so they are not symmetric, and a mirrored drawing
    // would show.
    void writeFigure(const std::string& script, const std::string& rest = {},
                     const std::string& name = "a") const {
        writeSvg("rigs/" + name + ".svg",
                 "<metadata>bake " + name + "/ani\n" + script + "</metadata>" + rest +
                     "<rect id='hips' x='-10' y='-10' width='40' height='20' fill='#f00'/>");
    }

    // Reads what the last bake wrote, so it has to come after bakeCleanly(). The skeleton is
    // ciphered, hence the cipher.
    std::shared_ptr<const engine::RigAsset> load(const std::string& name = "a") const {
        return engine::RigAsset::load("GameResources/" + name + "/", "ani.json", "ani@2x.atlas",
                                      engine::Cipher(orbivane::settings::passPhrase));
    }

    // Writes, bakes and loads in that order, then puts the rig on the stage, which owns it; the
    // reference holds until the rig is removed.
    Rig& show(const std::string& script, engine::RigOptions options = {}) {
        writeFigure(script);
        bakeCleanly();
        options.asset = load();
        return game.stage().add<Rig>(options);
    }

    // The base class is constructed before this member, so out() is ready here.
    engine::Engine game{{.resourceDirectory = out().string()}};
};

// The basis value is 10. An offset is added to it, a factor multiplies it, and ":=" replaces it.
// So "1 3 linear" as a factor is 1.5 at a quarter of the way and gives 15, and "1 3 times .5"
// keeps half of the rise from 1 to 3 and ends at 20. "2 wave 4" at 0.75 is at the bottom of its
// wave: 10 + 2 - 4 = 8.
TEST(Curves, GiveTheValuesThatTheirWordsPromise) {
    using Kind = CurveBasis::Kind;
    const struct {
        const char* words;
        Kind kind;
        float progress, value;
    } cases[] = {
        {"50:8", Kind::offset, 0, 10},         {"50:8", Kind::offset, 0.9f, 18},
        {"50:=8", Kind::offset, 1, 8},         {"1 3 linear", Kind::factor, 0.25f, 15},
        {"1 3 times .5", Kind::factor, 1, 20}, {"100:8/in", Kind::offset, 0.5f, 12},
        {"100:8/out", Kind::offset, 0.5f, 16}, {"50:8/step", Kind::offset, 0.49f, 10},
        {"0 4 4 0", Kind::offset, 0.5f, 14},   {"0 8 linear repeat 2", Kind::offset, 0.75f, 14},
        {"2 wave 4", Kind::offset, 0.75f, 8},  {"wave 4 lag 25", Kind::offset, 0, 6},
        {"0 1 2", Kind::index, 0.7f, 2},
    };
    for (const auto& [text, kind, progress, value] : cases) {
        engine::rig::Track track = readCurve(words(text), {kind, 10});
        EXPECT_NEAR(track.valueAt(progress), value, 1e-3) << text;
        // A reversed track must give the same value at the mirrored time. The track is read anew
        // for each case, so the reversal does not leak into the next.
        reverse(track);
        EXPECT_NEAR(track.valueAt(1 - progress), value, 1e-3) << text << ", reversed";
    }
}

TEST_F(Rigs, AFootStaysOnItsTargetWhileTheKneeBendsItsOwnWay) {
    Rig& rig = show("plan leg\n scale 4\n amend crouch 2", {.loadScale = 0.5f});
    EXPECT_EQ(rig.lengthOf("duck"), 2);
    // The script scales by 4 and the load by 0.5, so by 2 in all. Hips and foot are 80 apart and
    // the bones 50 long, so the knee lies halfway down and sqrt(50² - 40²) = 30 to the side: (30,
    // -40), doubled (60, -80).
    EXPECT_THAT(rig.slotPosition("shin"), IsAt(60, -80));
    rig.play("duck");
    game.run(3s);
    // Now the hips are at -60, so the knee is sqrt(50² - 30²) = 40 to the side and 30 up: (40,
    // -30), doubled (80, -60). The foot has not moved.
    EXPECT_THAT(rig.slotPosition("shin"), IsAt(80, -60));
    EXPECT_THAT(rig.slotPosition("foot"), IsAt(0, 0));
}

TEST_F(Rigs, PlayForwardsBackwardsAndInLoops) {
    Rig& rig = show("plan leg", {.timeScale = 0.5f});
    int completions = 0;
    rig.play("slide", false, [&] { ++completions; });
    game.run(1s);
    // An unknown name is refused and leaves the running animation alone. At half speed, one second
    // has played half of slide: 30 of 60.
    EXPECT_FALSE(rig.play("fly"));
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(30, -80));
    game.run(2s);
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(60, -80));
    EXPECT_EQ(completions, 1);

    // From the end of slide, a quarter of a second backwards takes off a quarter of 60 and leaves
    // 45.
    rig.timeScale = -1;
    game.run(250ms);
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(45, -80));
    rig.play("slide", true);
    // One and a half rounds backwards end in the middle, at 30; after stop() the pose must hold
    // while time goes on.
    game.run(1500ms);
    rig.stop();
    game.run(250ms);
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(30, -80));

    const engine::Handle<Rig> handle = rig;
    // The callback removes the very rig that is calling it, which the rig has to survive. The
    // handle then tells that the node is gone.
    rig.play("slide", false, [&] { rig.remove(); });
    game.run(2s);
    EXPECT_FALSE(handle);
}

TEST_F(Rigs, CrossFadeFromThePoseOnShow) {
    Rig& rig = show("plan leg\n animation still 1");
    rig.crossFade = 0.2f;
    rig.play("slide");
    game.run(2s);
    rig.play("still");
    game.run(100ms);
    // Half of the 0.2 seconds has passed, so the hips are halfway between 60, where slide left
    // them, and 0, their place in still.
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(30, -80));
    game.run(200ms);
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(0, -80));
}

TEST_F(Rigs, AnOverriddenRopeCarriesARigidClawWithoutStretchingIt) {
    // The rope is a mark and draws nothing, so the size of the rig is that of the claw alone.
    Rig& rig = show("mark rope\n part hips in rope at 10 0 rigid\n"
                    "animation idle 1\n rope width 9");
    const float clawLength = rig.width();
    rig.play("idle");
    rig.overrideBone("rope", Property::xScale, 5);
    rig.overrideBone("rope", Property::rotation, 90);
    // The claw hangs 10 along the rope. Stretched by 5 that is 50, and the quarter turn points it
    // down the y axis. The claw turns with the rope but keeps its size, so its former width is now
    // its height.
    EXPECT_THAT(rig.slotPosition("hips"), IsAt(0, 50));
    EXPECT_NEAR(rig.height(), clawLength, 0.1);
}

TEST_F(Rigs, AHeadIsFoundWithAllThatItCarriesAndNothingElse) {
    // Added up across, the torso covers -20 to 20, the head 50 to 70 and the eyes 75 to 105. The
    // head with its eyes thus shares its right edge with the whole figure, but not its left.
    writeSvg("rigs/a.svg", "<metadata>bake a/ani\npart torso at 0 -50\npart head in torso at 60 0\n"
                           "part eyes in head at 20 0</metadata>"
                           "<rect id='torso' x='-20' y='-20' width='40' height='40' fill='#f00'/>"
                           "<rect id='head' x='-10' y='-10' width='20' height='20' fill='#0f0'/>"
                           "<rect id='eyes' x='-5' y='-5' width='30' height='10' fill='#00f'/>");
    bakeCleanly();
    Rig& rig = game.stage().add<Rig>({.asset = load()});
    const auto whole = rig.extent();
    const auto head = rig.extentOf("head");
    ASSERT_TRUE(whole && head);
    EXPECT_NEAR(head->right, whole->right, 0.5) << "the eyes, which it carries";
    EXPECT_GT(head->left, whole->left + 10) << "not the torso that carries it";
    EXPECT_LT(head->height(), whole->height());
    EXPECT_FALSE(rig.extentOf("tail"));
}

TEST_F(Rigs, AreDrawnUprightInTheirSkinAndMatchTheirStills) {
    writeFigure("plan leg");
    writeFigure(
        "like a\n skin cold",
        "<style>.c{fill:#00f}</style><rect id='hips--cold' class='c' width='9' height='9'/>", "b");
    // The page has an id "hips" and a class "c" of its own, in green, which must not mix with
    // those of the figures, in red and blue.
    writeSvg("art/comic.svg",
             R"(<style>.c{fill:#0f0}</style><rect id='hips' width='200' height='200'/>
        <svg data-image='comic.png' width='200' height='200'>
          <use href='#hips' class='c'/>
          <g data-figure='a' data-pose='slide 100' transform='translate(100 100)'/>
          <g data-figure='b' data-skin='cold' data-fit='0 100 100 100'/>
        </svg>)");
    bakeCleanly();
    // At the end of slide the hips stand at 100 + 60 across and 100 - 80 down, so the red covers
    // 150 to 190. Mirrored, it would cover 130 to 170, and the point at 145 would not be green.
    EXPECT_EQ(image("comic.png").pixel(185, 20), red);
    EXPECT_EQ(image("comic.png").pixel(145, 20), green);
    EXPECT_EQ(image("comic.png").pixel(20, 130), blue);

    game.stage().add<Rig>({.asset = load("a"), .x = 100, .y = 100}).play("slide");
    game.stage().add<Rig>({.asset = load("b"), .skin = "cold", .x = 300, .y = 100});
    game.run(2s);
    const engine::Pixels screen = engine::OffscreenHost().render(game);
    // The same figure at the same place as in the still, so the same point must be red. In the
    // cold skin the hips are a blue square of 9 from (300, 20), and (304, 24) is its middle.
    EXPECT_EQ(screen.at(185, 20), (std::array{255, 0, 0, 255}));
    EXPECT_NE(screen.at(145, 20), screen.at(185, 20));
    EXPECT_EQ(screen.at(304, 24), (std::array{0, 0, 255, 255}));
}

TEST_F(Rigs, ASoftPartTakesASixteenthOfThePageAndIsDrawnAtItsOwnSize) {
    writeFigure("part hips soft");
    writeFigure("part hips", {}, "b");
    bakeCleanly();
    const engine::Bounds soft = load("a")->atlas.regions.at(0).pixels;
    const engine::Bounds sharp = load("b")->atlas.regions.at(0).pixels;
    // A sixteenth is expected; the bound of a tenth leaves room for whole pixels and margins
    // around the small picture.
    EXPECT_LT(soft.width() * soft.height(), sharp.width() * sharp.height() / 10);

    game.stage().add<Rig>({.asset = load("a"), .x = 100, .y = 100});
    game.stage().add<Rig>({.asset = load("b"), .x = 300, .y = 100});
    game.run(1s);
    const engine::Pixels screen = engine::OffscreenHost().render(game);
    // Each is red from its left edge to its right, and clear beyond.
    for (const int x : {100, 300}) {
        EXPECT_EQ(screen.at(x - 8, 100), (std::array{255, 0, 0, 255})) << x;
        EXPECT_EQ(screen.at(x + 28, 100), (std::array{255, 0, 0, 255})) << x;
        // The part ends 30 to the right of its origin, so 28 is still inside, and 36 is far enough
        // out to miss the blurred edge of the soft one.
        EXPECT_EQ(screen.at(x + 36, 100), (std::array{0, 0, 0, 255})) << x;
    }
}

TEST_F(Rigs, ADamagedFileIsReportedAndShowsNothing) {
    show("plan leg");
    engine::diagnostics().setQuiet(true);
    // Overwrites a good atlas after the bake with a page line that has no regions, so that the
    // fault first shows when the file is loaded.
    writeFile(out() / "GameResources/a/ani@2x.atlas", "ani@2x.png 10 10\n");
    // The load still gives a rig that can be placed on the stage, but it has no size and plays
    // nothing.
    Rig& rig = game.stage().add<Rig>({.asset = load()});
    EXPECT_FALSE(rig.play("slide"));
    EXPECT_EQ(rig.width(), 0);
    EXPECT_THAT(
        engine::diagnostics().problems(),
        Contains(engine::Problem{engine::Fault::missingAsset, "GameResources/a/ani@2x.atlas"}));
}

TEST_F(Rigs, FaultsInAScriptNameTheirLine) {
    // Each line is tried on top of the leg plan. "bone hips in foot" closes a circle, because the
    // foot already hangs from the hips, and "50:1 20:2" goes back in time.
    const std::pair<const char*, const char*> cases[] = {
        {"part tail in hips", "draw a part with the id \"tail\""},
        {"bone tail in back", "no bone \"back\""},
        {"bone hips in foot", "its own ancestor"},
        {"bone hips at 3", "must follow"},
        {"part hips sideways", "\"sideways\" makes no sense"},
        {"reach thigh step", "needs two bones"},
        {"like a", "builds on itself"},
        {"hips x 50:1 20:2", "must rise"},
        {"hips wobble 1", "nothing can move"},
        {"tail turn 1", "no bone \"tail\""},
    };
    for (const auto& [line, complaint] : cases) {
        // "amend slide" opens an animation, so that lines such as "hips wobble 1" are read as its
        // tracks.
        writeFigure(std::string("plan leg\n amend slide\n") + line);
        bake();
        EXPECT_THAT(errors, Contains(AllOf(HasSubstr("rigs/a.svg"), HasSubstr(complaint)))) << line;
    }
    EXPECT_THAT(errors, Contains(HasSubstr("rigs/a.svg:4:")));
}

} // namespace
} // namespace bake
