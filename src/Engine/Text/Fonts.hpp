/// The fonts of the game: shapes and wraps texts, taking each glyph from the first font that has
/// it.
#pragma once

#include "Engine/Display/Text.hpp"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

class FontFace;
class GlyphAtlas;

/// A font that draws what the texts' own fonts lack.
struct FallbackFont {
    std::string path;
    /// How much wider and higher each stroke is drawn, as shares of the size. Hangul packs many
    /// strokes into a square, so that even a heavy face reads lighter than the bold Latin beside
    /// it.
    Vec2 emboldening = {};
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    Vec2 origin = {}; ///< On the baseline, from the top left of the box.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs = {};
    /// The box of each line that is drawn, from the top left of the text's box: as wide as its
    /// glyphs' advances, as high as the font's line.
    std::vector<Bounds> lines = {};
    Size box = {};
    Size textSize = {};
    float lineHeight = 0;
    int lineCount = 0;
    bool isTruncated = false;
    /// A word too wide for the box was cut between two of its letters.
    bool splitsWord = false;
};

class Fonts {
public:
    /// Fonts are paths in the resource directory. Fallbacks are tried in order, those nearest in
    /// weight to the text's own font first.
    Fonts(std::string defaultFont, std::vector<FallbackFont> fallbacks);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// A missing font, and a character that no font has, are reported to the diagnostics.
    TextLayout layOut(const TextOptions& style);
    /// The characters of the text, each once, that neither the font nor a fallback can draw.
    std::u32string missingGlyphs(std::string_view text, const std::string& font = {});

    /// What the player may type or be shown of an outside text: composed, without the characters
    /// that no font has, without controls, invisible marks and what runs from right to left, and
    /// with no more than two marks on a letter.
    std::string drawable(std::string_view text, const std::string& font = {});

    GlyphAtlas& atlas() { return *_atlas; }

private:
    FontFace* face(const std::string& path);
    const std::vector<FontFace*>& chain(const std::string& font);

    std::unique_ptr<GlyphAtlas> _atlas;
    std::string _defaultFont;
    std::vector<FallbackFont> _fallbacks;
    std::map<std::string, std::unique_ptr<FontFace>> _faces;
    std::map<std::string, std::vector<FontFace*>> _chains;
};

} // namespace engine
