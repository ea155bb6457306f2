/*
 * Checks how text breaks into lines, shrinks into a box, finds fonts for its letters and is
 * filtered when it comes from outside. The layout tests measure a sample string first and wrap at
 * its width, so the expected line counts depend on which letters fit and not on pixel numbers. The
 * font tests mostly bypass the stage and ask `engine.fonts()` directly.
 */
#include "Engine/EngineTest.hpp"
#include "Engine/Text/FontFace.hpp"
#include "Engine/Text/Fonts.hpp"

namespace engine {
namespace {

using Texts = EngineTest;

TEST_F(Texts, WrapAtBlanksAndHyphensAndInsideWordsThatAreTooLong) {
    // Six letters and a blank fit on a line. "nnnn nnnn" is wider, so each group of four takes its
    // own line, while a run without blanks is cut inside the word.
    const float width = stage.add<Text>({.text = "nnn nnn"}).width();
    // Empty text still has one line, blanks at the end open no new one, and "n\n\nn\n" has four
    // because the empty line after the last break counts.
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
    // No letter fits into a width of 1, yet each line must take one, or the layout could not
    // advance.
    EXPECT_EQ(stage.add<Text>({.text = "WW", .width = 1}).lineCount(), 2);
}

TEST_F(Texts, AKoreanLastLineIsNeverALoneSyllable) {
    const float width = stage.add<Text>({.text = "벽에 기대지"}).width();
    // Only "마." overflows here, so a plain wrap would leave it alone below. The word before it has
    // to come down too, which makes the second line the widest.
    const auto& text = stage.add<Text>({.text = "벽에 기대지 마.", .width = width});
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.textSize().width, stage.add<Text>({.text = "기대지 마."}).width())
        << "the verb comes down to its last syllable";
    // A last word of two syllables stays where it broke.
    EXPECT_EQ(stage.add<Text>({.text = "벽에 기대지 마라", .width = width}).textSize().width,
              width);
}

TEST_F(Texts, ALowBoxCutsLinesOffUntilTheTextIsShrunk) {
    auto& text = stage.add<Text>(
        {.text = "The hold is full of ore and nobody will buy it", .width = 150, .height = 50});
    EXPECT_TRUE(text.isTruncated());
    text.shrinkToFit({150, 50});
    EXPECT_FALSE(text.isTruncated());
    // A lower bound, so that shrinking to an unreadable size does not pass as fitting.
    EXPECT_GT(text.fontSize(), 10);
}

TEST_F(Texts, AWordTooLongForItsBoxIsCutOnlyUntilTheTextShrinks) {
    const float width = stage.add<Text>({.text = "nnn nnn"}).width();
    // Lines that end at a blank or a hyphen, or between two syllables of a script that breaks
    // anywhere, cut no word.
    const std::pair<const char*, bool> cases[] = {
        {"nnnn nnnn nnnn", false}, {"nnnn-nnnn-nnnn", false},     {"nnnnnnnnnnnnnn", true},
        {"восстанавливать", true}, {"한국어한국어한국어", false},
    };
    for (const auto& [words, cuts] : cases)
        EXPECT_EQ(stage.add<Text>({.text = words, .width = width}).splitsWord(), cuts) << words;

    // A height of 1000 leaves the width as the only reason to shrink, so the long word decides the
    // size.
    auto& text = stage.add<Text>({.text = "Nothing to восстанавливать here", .width = width});
    const float size = text.fontSize();
    text.shrinkToFit({width, 1000});
    EXPECT_FALSE(text.splitsWord());
    EXPECT_LT(text.fontSize(), size);
    EXPECT_GT(text.fontSize(), 8);
}

TEST_F(Texts, EachGlyphComesFromAFontThatHasIt) {
    const TextLayout layout = engine.fonts().layOut({.text = "łЖ한"});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // Index 0 is the glyph a font shows for characters it lacks.
    for (const PlacedGlyph& glyph : layout.glyphs)
        EXPECT_NE(glyph.index, 0u);
    EXPECT_NE(layout.glyphs[0].face, layout.glyphs[2].face);

    // The Hangul of a bold label is as heavy as its Latin.
    const TextLayout bold =
        engine.fonts().layOut({.text = "A한", .font = "fonts/RobotoCondensed-Bold.ttf"});
    ASSERT_EQ(bold.glyphs.size(), 2u);
    EXPECT_NE(bold.glyphs[1].face, layout.glyphs[2].face);
    EXPECT_EQ(bold.glyphs[1].face->weight(), bold.glyphs[0].face->weight());

    // A missing character is named once however often it occurs, and a line break is not counted
    // as missing.
    EXPECT_EQ(engine.fonts().missingGlyphs("a\nक한क"), U"क");
    stage.add<Text>({.text = "क", .font = "fonts/none.ttf"});
    EXPECT_THAT(takeProblems(), testing::ElementsAre("fonts/none.ttf", "क"));
}

TEST_F(Texts, OnlyWhatTheFontsCanDrawFromLeftToRightIsTakenFromOutside) {
    // Letters are composed with their marks, and at most one further mark is kept: Z with eight
    // accents becomes Ź with one. A mark without a letter before it goes, as do right-to-left
    // scripts, controls, invisible characters and broken UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"Ёж 한 Zoë ệ", "Ёж 한 Zoë ệ"},
        {"e\u0301 \u1100\u1161", "é 가"},
        {"Z\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", "\u0179\u0301"},
        {"\u0301a\u0308\u0301\u0308b", "\u00e4\u0301b"},
        {"a😀b👩\u200d🚀c\u2615\ufe0f", "abc"},
        {"aمرحبا١٢b\u064eשָׁלוֹםc", "abc"},
        {"a\u202eb\u2066c\u2069d\u200fe\u061cf", "abcdef"},
        {"a\u2028b\u2029c\nd\te\u0085f\u0001g\u007f", "abcdefg"},
        {"a\u200bb\ufeffc\u3164d\u115fe\u00adf\ue000g\U000E0041h", "abcdefgh"},
        {"ab\xff\xc3", "ab"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(engine.fonts().drawable(typed), kept) << typed;
    EXPECT_TRUE(engine.fonts().missingGlyphs(engine.fonts().drawable("a\U0001F600क")).empty());
}

} // namespace
} // namespace engine
