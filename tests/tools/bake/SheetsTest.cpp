/*
 * Bakes small SVG sheets in a temporary folder and checks the pictures, the faults and the tally
 * that come out. A test writes sources, bakes them through the fixture's `bake` or `bakeCleanly`,
 * then decodes an output by its name under GameResources. Where a test bakes several times, the
 * cache and the output folder carry over from one bake to the next, so the order of its steps is
 * part of what it checks. Most sheets hold 10 by 10 squares, small enough that one pixel tells
 * which paint won.
 */
#include "Workshop.hpp"

namespace bake {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;
using Sheets = Workshop;

// `paths` is a list of outputs separated by spaces, all made from this one square. The square sits
// at x 50, away from the sheet's origin, while the tests read pixels counted from the picture's
// own corner.
std::string square(const std::string& paths, const std::string& inside) {
    return "<svg data-image='" + paths + "' x='50' width='10' height='10'>" + inside + "</svg>";
}

// Left open on purpose: the caller adds a fill or class and closes the tag.
const std::string box = "<rect width='10' height='10' ";

TEST_F(Sheets, SizeAnImageByItsNameOrDensity) {
    writeSvg("art/a.svg",
             square("a.png a@2x.png a@2x.jpg", box + "fill='#0f0'/>") +
                 "<svg data-image='b@2x.png' data-density='1.5' width='10' height='4'/>");
    bakeCleanly();
    EXPECT_EQ(image("a.png").width(), 10);
    EXPECT_EQ(image("a@2x.png").pixel(19, 19), green);
    // Shifting by 8 and masking with 255 takes out the green channel. JPEG is lossy, so it may be
    // off by 2.
    EXPECT_NEAR(image("a@2x.jpg").pixel(19, 19) >> 8 & 255, 255, 2);
    EXPECT_EQ(image("b@2x.png").height(), 6);
}

TEST_F(Sheets, TakeEachIdAndStyleFromTheNearestKit) {
    const auto paint = [](const std::string& color) {
        return "<linearGradient id='paint'><stop stop-color='" + color + "'/></linearGradient>";
    };
    // The tile and its class exist only in this outer kit, and the class refers to `paint` by id.
    // The deeper kit redefines nothing but `paint`, so b.svg gets the outer tile filled with the
    // inner blue. c.svg goes further and replaces the class itself, which leaves no gradient in
    // play.
    writeSvg("art/kit.svg", "<style>/* a */ .x, .lit { fill:url(#paint) }</style>" + paint("#f00") +
                                "<g id='tile'>" + box + "class='lit'/></g>");
    writeSvg("art/deep/kit.svg", paint("#00f"));
    writeSvg("art/a.svg", square("a.png", "<use href='#tile'/>"));
    writeSvg("art/deep/b.svg", square("b.png", "<use href='#tile'/>"));
    writeSvg("art/deep/c.svg",
             "<style>.lit { fill:#0f0 }</style>" + square("c.png", "<use href='#tile'/>"));
    bakeCleanly();
    EXPECT_EQ(image("a.png").pixel(5, 5), red);
    EXPECT_EQ(image("b.png").pixel(5, 5), blue);
    EXPECT_EQ(image("c.png").pixel(5, 5), green);
}

TEST_F(Sheets, ShowAPictureOfAnotherSheetInItsOwnPaints) {
    // Both sheets use the same id and the same class with different fills, so a mix-up between
    // them would show as a wrong colour.
    writeSvg("art/z.svg", "<style>.lit { fill:#00f }</style><g id='tile'>" + box +
                              "class='lit'/></g>" + square("z.png", "<use href='#tile'/>"));
    writeSvg("art/a.svg",
             "<style>.lit { fill:#f00 }</style><g id='tile'>" + box + "class='lit'/></g>" +
                 square("a.png", "<use href='#tile'/>"
                                 "<svg data-picture='z.png' x='5' width='5' height='5'/>"));
    bakeCleanly();
    // The embedded picture covers x 5 to 10 and y 0 to 5. Pixel 7, 2 lies inside it and keeps the
    // blue of z.svg; pixel 7, 7 lies below it and shows the red tile of a.svg.
    EXPECT_EQ(image("a.png").pixel(7, 2), blue);
    EXPECT_EQ(image("a.png").pixel(7, 7), red);
}

TEST_F(Sheets, RebakeOnlyWhatAChangeFeeds) {
    writeSvg("art/kit.svg", "<style>.a{fill:#f00} .b{fill:#f00}</style>");
    writeSvg("art/a.svg",
             square("a.png", box + "class='a'/>") + square("b.png", box + "class='b'/>"));
    bakeCleanly();
    EXPECT_EQ(bake().written, 0);

    // Both pictures read this kit, but only the rule for `.b` changes, so just b.png is written
    // again.
    writeSvg("art/kit.svg", "<style>.a{fill:#f00} .b{fill:#00f}</style>");
    EXPECT_EQ(bake().written, 1);
    EXPECT_EQ(image("b.png").pixel(5, 5), blue);

    // A lost output comes back, even when the cache has been damaged.
    std::filesystem::remove(out() / "GameResources/a.png");
    for (const std::string& entry : listFiles(root(), "cache", ""))
        writeFile(root() / entry, "999 \nshort");
    // Only the deleted a.png counts as written; b.png is still in place and unchanged, although
    // its cache entries are damaged too.
    EXPECT_EQ(bake().written, 1);
    EXPECT_EQ(image("a.png").pixel(5, 5), red);
}

TEST_F(Sheets, RemoveStaleOutputsOnlyAfterAWholeAndFaultlessBake) {
    const Path stale = out() / "GameResources/b.png";
    writeSvg("art/a.svg", square("a.png", "") + square("b.png", ""));
    bakeCleanly();
    writeFile(out() / "foreign.txt", "not the bake's");

    // The unclosed group makes the only source unreadable, so this bake no longer knows of b.png.
    // It must not take that for a removal.
    write("art/a.svg", "<svg><g></svg>");
    bake();
    EXPECT_TRUE(exists(stale));
    writeSvg("art/a.svg", square("a.png", "") + square("c.png", ""));
    // The sheet has really dropped b.png now, but a bake limited to some names sees only a part of
    // the outputs and so removes nothing.
    EXPECT_EQ(bake({"a.*"}).removed, 0);
    EXPECT_EQ(bake().removed, 1);
    EXPECT_FALSE(exists(stale));
    EXPECT_TRUE(exists(out() / "foreign.txt"));
}

TEST_F(Sheets, NameEveryFaultAndBakeTheRest) {
    write("art/a.svg", "<svg>\n<g>\n</svg>");
    writeSvg("art/b.svg", square("good.png", "") + "\n" + square("b.png", "<use href='#gone'/>"));
    writeSvg("art/c.svg", square("good.png", "") + square("../../escaped.png", ""));
    bake();
    // `ElementsAre` also fixes the order and the number of faults. The clash over good.png is
    // charged to c.svg, the later sheet, and comes after the faults of the single pictures.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("art/a.svg:3: bad XML"),
                                    "art/b.svg:2: nothing has the id \"gone\"",
                                    HasSubstr("outside the resource directory"),
                                    "art/c.svg: GameResources/good.png is also made by art/b.svg"));
    EXPECT_TRUE(exists(out() / "GameResources/good.png"));
}

} // namespace
} // namespace bake
