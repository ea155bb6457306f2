#include "Engine/EngineTest.hpp"
#include "Engine/Text/Fonts.hpp"

namespace engine {
namespace {

using Texts = EngineTest;

TEST_F(Texts, WrapAtBlanksAndHyphensAndInsideWordsThatAreTooLong) {
    const float width = stage.add<Text>({.text = "nnn nnn"}).width();
    const std::pair<const char*, int> cases[] = {
        {"", 1},         {"nnn nnn", 1},        {"nnn nnn   ", 1},     {"nnn nnn n", 2},
        {"n\n\nn\n", 4}, {"nnnn nnnn nnnn", 3}, {"nnnn-nnnn-nnnn", 3}, {"nnnnnnnnnnnnnn", 3},
    };
    for (const auto& [words, lines] : cases) {
        const auto& text = stage.add<Text>({.text = words, .width = width});
        EXPECT_EQ(text.lineCount(), lines) << words;
        EXPECT_NEAR(text.height(), float(lines) * text.lineHeight(), 0.01) << words;
        EXPECT_LE(text.textSize().width, width + 0.01) << words;
    }
    EXPECT_EQ(stage.add<Text>({.text = "WW", .width = 1}).lineCount(), 2);
}

TEST_F(Texts, ALowBoxCutsLinesOffUntilTheTextIsShrunk) {
    auto& text = stage.add<Text>(
        {.text = "The hold is full of ore and nobody will buy it", .width = 150, .height = 50});
    EXPECT_TRUE(text.isTruncated());
    text.shrinkToFit({150, 50});
    EXPECT_FALSE(text.isTruncated());
    EXPECT_GT(text.fontSize(), 10);
}

TEST_F(Texts, EachGlyphComesFromAFontThatHasIt) {
    const TextLayout layout = engine.fonts().layOut({.text = "łЖ한"});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    for (const PlacedGlyph& glyph : layout.glyphs)
        EXPECT_NE(glyph.index, 0u);
    EXPECT_NE(layout.glyphs[0].face, layout.glyphs[2].face);

    const TextLayout bold =
        engine.fonts().layOut({.text = "한", .font = "fonts/RobotoCondensed-Bold.ttf"});
    EXPECT_NE(bold.glyphs.at(0).face, layout.glyphs[2].face);

    EXPECT_EQ(engine.fonts().missingGlyphs("a\nक한क"), U"क");
    stage.add<Text>({.text = "क", .font = "fonts/none.ttf"});
    EXPECT_THAT(takeProblems(), testing::ElementsAre("fonts/none.ttf", "क"));
}

} // namespace
} // namespace engine
