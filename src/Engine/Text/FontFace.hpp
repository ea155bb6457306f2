/// One font file: its measures, the shaping of a run of characters, and the pictures of glyphs.
#pragma once

#include "Engine/Display/Texture.hpp"

#include <string_view>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    unsigned index = 0;
    std::size_t character = 0; ///< The place in the run of the first character that it draws.
    float advance = 0;
    Vec2 offset = {};
};

struct GlyphPicture {
    Pixels coverage = {};
    Vec2 offset = {}; ///< Of the top left from the glyph's origin, in pixels.
};

class FontFace {
public:
    /// Null when the file is missing or no font.
    static std::unique_ptr<FontFace> open(const std::string& file);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// How heavy its strokes are, from 100 (thin) through 400 (regular) to 900 (black).
    int weight() const;
    /// In ems.
    float ascent() const;
    float lineHeight() const;

    bool has(char32_t character) const;
    /// The box of the glyph's outline in ems, from its origin on the baseline; empty for a blank.
    Bounds inkBox(unsigned index);
    std::vector<ShapedGlyph> shape(std::u32string_view run) const;
    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphPicture rasterize(unsigned index, float pixelSize, float shift);
    /// Strokes drawn from now on grow by these shares of the size, across and up.
    void setEmboldening(Vec2 shares) { _emboldening = shares; }

private:
    FontFace() = default;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
    float _pixelSize = 0;
    Vec2 _emboldening = {};
    std::unordered_map<unsigned, Bounds> _inkBoxes;
};

} // namespace engine
