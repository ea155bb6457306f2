#include "Engine/Text/Fonts.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Strings.hpp"
#include "Engine/Text/FontFace.hpp"
#include "Engine/Text/GlyphAtlas.hpp"

#include <algorithm>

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
};

/// Control characters, the soft hyphen, zero-width marks and variation selectors.
bool isUnprinted(char32_t c) {
    return c < U' ' || c == 0x7F || c == 0xAD || (c >= 0x200B && c <= 0x200F) || c == 0x2060 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

std::u32string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, isUnprinted);
    return characters;
}

FontFace* faceWith(const Chain& chain, char32_t character) {
    const auto found =
        std::ranges::find_if(chain, [=](FontFace* face) { return face->has(character); });
    return found == chain.end() ? nullptr : *found;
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

void wrap(const std::vector<Piece>& pieces, float width, std::vector<TextLine>& lines) {
    std::size_t first = 0;
    do {
        const std::size_t end = width > 0 ? lineEnd(pieces, first, width) : pieces.size();
        TextLine line{
            {pieces.begin() + std::ptrdiff_t(first), pieces.begin() + std::ptrdiff_t(end)}};
        while (width > 0 && !line.pieces.empty() && line.pieces.back().character == U' ')
            line.pieces.pop_back();
        for (const Piece& piece : line.pieces)
            line.width += piece.advance;
        lines.push_back(std::move(line));
        first = end;
    } while (first < pieces.size());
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

Fonts::Fonts(std::string defaultFont, std::vector<std::string> fallbacks)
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

FontFace* Fonts::face(const std::string& path) {
    const auto [entry, isNew] = _faces.try_emplace(path);
    if (isNew)
        entry->second = FontFace::open(files().path(Directory::resources, path));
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
    for (const std::string& fallback : _fallbacks)
        faces.push_back(face(fallback));
    std::erase(faces, nullptr);
    if (!faces.empty())
        std::stable_partition(faces.begin() + 1, faces.end(), [&](const FontFace* other) {
            return other->isBold() == faces.front()->isBold();
        });
    return faces;
}

} // namespace engine
