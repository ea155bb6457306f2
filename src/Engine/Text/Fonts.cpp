#include "Engine/Text/Fonts.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Strings.hpp"
#include "Engine/Text/FontFace.hpp"
#include "Engine/Text/GlyphAtlas.hpp"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace engine {
namespace {

using Chain = std::vector<FontFace*>;

/// A glyph of a paragraph that has not been cut into lines yet; lengths are in points.
struct Piece {
    FontFace* face = nullptr;
    unsigned index = 0;
    char32_t character = 0;
    float advance = 0;
    Vec2 offset = {};
};

struct TextLine {
    std::vector<Piece> pieces = {};
    float width = 0;
    /// It ends inside a word that did not fit on a line of its own.
    bool endsInsideWord = false;
};

FontFace* faceWith(const Chain& chain, char32_t character) {
    const auto found =
        std::ranges::find_if(chain, [=](FontFace* face) { return face->has(character); });
    return found == chain.end() ? nullptr : *found;
}

/// As many as a Vietnamese letter carries; more would stack above the line.
constexpr int mostMarksOnALetter = 2;

const utf8proc_property_t& propertyOf(char32_t character) {
    return *utf8proc_get_property(static_cast<utf8proc_int32_t>(character));
}

bool isMark(char32_t character) {
    const auto category = propertyOf(character).category;
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
           category == UTF8PROC_CATEGORY_ME;
}

/// What takes no room of its own or changes the line around it: controls, formats such as joiners
/// and direction marks, line and paragraph separators, what the standard says to show as nothing,
/// and the stand-in for a broken sequence, which nobody meant.
bool isInvisible(char32_t character) {
    const utf8proc_property_t& property = propertyOf(character);
    switch (property.category) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return true;
    default:
        return property.ignorable || character == 0xFFFD;
    }
}

/// Letters written from right to left, and the controls that turn a line: every line of the game
/// runs from left to right.
bool turnsDirection(char32_t character) {
    switch (propertyOf(character).bidi_class) {
    case UTF8PROC_BIDI_CLASS_R:
    case UTF8PROC_BIDI_CLASS_AL:
    case UTF8PROC_BIDI_CLASS_AN:
    case UTF8PROC_BIDI_CLASS_LRE:
    case UTF8PROC_BIDI_CLASS_LRO:
    case UTF8PROC_BIDI_CLASS_RLE:
    case UTF8PROC_BIDI_CLASS_RLO:
    case UTF8PROC_BIDI_CLASS_PDF:
    case UTF8PROC_BIDI_CLASS_LRI:
    case UTF8PROC_BIDI_CLASS_RLI:
    case UTF8PROC_BIDI_CLASS_FSI:
    case UTF8PROC_BIDI_CLASS_PDI:
        return true;
    default:
        return false;
    }
}

std::u32string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, isInvisible);
    return characters;
}

/// Keeps the characters that pass, and the marks of a letter that is kept.
std::u32string keptWithTheirMarks(std::u32string_view characters,
                                  const std::function<bool(char32_t)>& keeps) {
    std::u32string kept;
    bool hasLetter = false;
    int marks = 0;
    for (const char32_t character : characters) {
        if (!isMark(character)) {
            hasLetter = keeps(character);
            marks = 0;
            if (hasLetter)
                kept += character;
        } else if (hasLetter && ++marks <= mostMarksOnALetter && keeps(character)) {
            kept += character;
        }
    }
    return kept;
}

/// Shapes each run of characters that come from one font.
std::vector<Piece> shape(const Chain& chain, std::u32string_view paragraph, float size) {
    Chain faces;
    for (const char32_t character : paragraph) {
        FontFace* face = faceWith(chain, character);
        if (!face)
            diagnostics().report(Fault::missingGlyph, utf8::encode({&character, 1}));
        faces.push_back(face ? face : chain.front());
    }
    std::vector<Piece> pieces;
    for (std::size_t first = 0, end = 0; first < paragraph.size(); first = end) {
        while (end < paragraph.size() && faces[end] == faces[first])
            ++end;
        for (const ShapedGlyph& glyph : faces[first]->shape(paragraph.substr(first, end - first)))
            pieces.push_back({faces[first], glyph.index, paragraph[first + glyph.character],
                              glyph.advance * size, glyph.offset * size});
    }
    return pieces;
}

/// Scripts that are written without blanks between words, or whose lines may break between any
/// two syllables: a break there cuts no word.
bool breaksAnywhere(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return within(0x1100, 0x11FF) || within(0x2E80, 0x9FFF) || within(0xA960, 0xA97F) ||
           within(0xAC00, 0xD7FF) || within(0xF900, 0xFAFF) || within(0xFF00, 0xFFEF);
}

/// Whether a line that ends before `end` cuts a word in two.
bool cutsWord(const std::vector<Piece>& pieces, std::size_t end) {
    if (end == 0 || end >= pieces.size())
        return false;
    const char32_t before = pieces[end - 1].character;
    const char32_t after = pieces[end].character;
    return before != U' ' && before != U'-' && after != U' ' && !breaksAnywhere(before) &&
           !breaksAnywhere(after);
}

/// Where the line that starts at `first` ends: after a blank or a hyphen, else inside the word.
std::size_t lineEnd(const std::vector<Piece>& pieces, std::size_t first, float width) {
    constexpr float tolerance = 0.01f;
    std::size_t lastBreak = first;
    float used = 0;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const char32_t character = pieces[i].character;
        used += pieces[i].advance;
        if (used > width + tolerance && character != U' ' && i > first)
            return lastBreak > first ? lastBreak : i;
        const bool joinsWords = character == U'-' && i > first && pieces[i - 1].character != U' ';
        if (character == U' ' || joinsWords)
            lastBreak = i + 1;
    }
    return pieces.size();
}

float advanceOf(const std::vector<Piece>& pieces, std::size_t first, std::size_t end) {
    float advance = 0;
    for (std::size_t i = first; i < end; ++i)
        advance += pieces[i].advance;
    return advance;
}

/// Whether the pieces from `first` are a single Hangul syllable, with at most its punctuation.
bool isLoneSyllable(const std::vector<Piece>& pieces, std::size_t first) {
    int syllables = 0;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const char32_t character = pieces[i].character;
        if (character == U' ')
            return false;
        if (character >= 0xAC00 && character <= 0xD7A3)
            ++syllables;
        else if (std::u32string_view(U".,!?~\u2026\"'\u201D\u2019)").find(character) ==
                 std::u32string_view::npos)
            return false;
    }
    return syllables == 1;
}

/// Korean breaks lines between words, and a last line of one syllable, as the "마" of "기대지
/// 마", reads as a word cut from its phrase: the word before it comes down to keep it company.
void keepLastSyllableCompany(const std::vector<Piece>& pieces, float width,
                             std::vector<std::size_t>& ends) {
    if (ends.size() < 2)
        return;
    const std::size_t lastStart = ends[ends.size() - 2];
    const std::size_t previousStart = ends.size() > 2 ? ends[ends.size() - 3] : 0;
    if (!isLoneSyllable(pieces, lastStart))
        return;
    std::size_t wordStart = lastStart - 1;
    while (wordStart > previousStart && pieces[wordStart].character == U' ')
        --wordStart;
    while (wordStart > previousStart && pieces[wordStart - 1].character != U' ')
        --wordStart;
    // The line above keeps a word of its own, and the two words fit on the last line.
    if (wordStart > previousStart && advanceOf(pieces, wordStart, pieces.size()) <= width)
        ends[ends.size() - 2] = wordStart;
}

void wrap(const std::vector<Piece>& pieces, float width, std::vector<TextLine>& lines) {
    std::vector<std::size_t> ends;
    for (std::size_t first = 0; ends.empty() || first < pieces.size(); first = ends.back())
        ends.push_back(width > 0 ? lineEnd(pieces, first, width) : pieces.size());
    if (width > 0)
        keepLastSyllableCompany(pieces, width, ends);
    std::size_t first = 0;
    for (const std::size_t end : ends) {
        TextLine line{
            {pieces.begin() + std::ptrdiff_t(first), pieces.begin() + std::ptrdiff_t(end)}};
        while (width > 0 && !line.pieces.empty() && line.pieces.back().character == U' ')
            line.pieces.pop_back();
        for (const Piece& piece : line.pieces)
            line.width += piece.advance;
        line.endsInsideWord = width > 0 && cutsWord(pieces, end);
        lines.push_back(std::move(line));
        first = end;
    }
}

TextLayout arrange(const std::vector<TextLine>& lines, const FontFace& font,
                   const TextOptions& style) {
    const float ownHeight = font.lineHeight() * style.size;
    TextLayout layout{.lineHeight = ownHeight * style.lineSpacing, .lineCount = int(lines.size())};
    layout.textSize = {std::ranges::max(lines, {}, &TextLine::width).width,
                       ownHeight + layout.lineHeight * float(lines.size() - 1)};
    layout.box = {style.width > 0 ? style.width : layout.textSize.width,
                  style.height > 0 ? style.height : layout.textSize.height};

    constexpr float indents[] = {0, 0.5f, 1};
    Vec2 pen{0, font.ascent() * style.size};
    for (const TextLine& line : lines) {
        if (pen.y > layout.box.height && &line != &lines.front()) {
            layout.isTruncated |= !line.pieces.empty();
            continue;
        }
        layout.splitsWord |= line.endsInsideWord;
        pen.x = (layout.box.width - line.width) * indents[int(style.align)];
        const float top = pen.y - font.ascent() * style.size;
        if (line.width > 0)
            layout.lines.push_back({pen.x, top, pen.x + line.width, top + ownHeight});
        for (const Piece& piece : line.pieces) {
            if (piece.character != U' ')
                layout.glyphs.push_back({piece.face, piece.index, pen + piece.offset});
            pen.x += piece.advance;
        }
        pen.y += layout.lineHeight;
    }
    return layout;
}

} // namespace

Fonts::Fonts(std::string defaultFont, std::vector<FallbackFont> fallbacks)
    : _atlas(std::make_unique<GlyphAtlas>()), _defaultFont(std::move(defaultFont)),
      _fallbacks(std::move(fallbacks)) {}

Fonts::~Fonts() = default;

TextLayout Fonts::layOut(const TextOptions& style) {
    const Chain& faces = chain(style.font);
    if (faces.empty())
        return {.box = {style.width, style.height}};
    std::vector<TextLine> lines;
    for (const std::string& paragraph : splitAt(style.text, '\n'))
        wrap(shape(faces, printable(paragraph), style.size), style.width, lines);
    if (lines.empty())
        lines.emplace_back();
    return arrange(lines, *faces.front(), style);
}

std::u32string Fonts::missingGlyphs(std::string_view text, const std::string& font) {
    std::u32string missing;
    for (const char32_t character : printable(text))
        if (!faceWith(chain(font), character) && missing.find(character) == std::u32string::npos)
            missing += character;
    return missing;
}

std::string Fonts::drawable(std::string_view text, const std::string& font) {
    // Marks are counted apart from their letters, and the glyphs looked for in the composed form,
    // which is what the fonts hold.
    const std::u32string plain =
        keptWithTheirMarks(utf8::decode(utf8::decomposed(text)), [](char32_t character) {
            return !isInvisible(character) && !turnsDirection(character);
        });
    const Chain& faces = chain(font);
    return utf8::encode(keptWithTheirMarks(
        utf8::decode(utf8::composed(utf8::encode(plain))),
        [&faces](char32_t character) { return faceWith(faces, character) != nullptr; }));
}

FontFace* Fonts::face(const std::string& path) {
    const auto [entry, isNew] = _faces.try_emplace(path);
    if (isNew) {
        entry->second = FontFace::open(files().path(Directory::resources, path));
        const auto fallback = std::ranges::find(_fallbacks, path, &FallbackFont::path);
        if (entry->second && fallback != _fallbacks.end())
            entry->second->setEmboldening(fallback->emboldening);
    }
    if (!entry->second)
        diagnostics().report(Fault::missingAsset, path);
    return entry->second.get();
}

const Chain& Fonts::chain(const std::string& font) {
    const auto [entry, isNew] = _chains.try_emplace(font);
    Chain& faces = entry->second;
    if (!isNew)
        return faces;
    faces = {face(font.empty() ? _defaultFont : font), face(_defaultFont)};
    for (const FallbackFont& fallback : _fallbacks)
        faces.push_back(face(fallback.path));
    std::erase(faces, nullptr);
    // A glyph that the text's own font lacks is drawn as heavy as its neighbours.
    if (!faces.empty())
        std::ranges::stable_sort(faces.begin() + 1, faces.end(), {}, [&](const FontFace* other) {
            return std::abs(other->weight() - faces.front()->weight());
        });
    return faces;
}

} // namespace engine
