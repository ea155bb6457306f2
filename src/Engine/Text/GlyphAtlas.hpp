/// The pictures of the glyphs drawn so far, each at the size that it has on the display.
#pragma once

#include "Engine/Display/Texture.hpp"

#include <tuple>

namespace engine {

class FontFace;

struct AtlasGlyph {
    TextureRef page = {}; ///< Null for a blank.
    Bounds box = {};      ///< Around the glyph's origin, in pixels.
    Bounds uv = {};
};

class GlyphAtlas {
public:
    /// Sizes and shifts are kept to this part of a pixel.
    static constexpr int stepsPerPixel = 4;
    static constexpr float largestSize = 256;

    /// `size` and `shift` count steps.
    const AtlasGlyph& glyph(FontFace& face, unsigned index, int size, int shift);

private:
    AtlasGlyph place(const Pixels& coverage);
    void startPage();

    std::map<std::tuple<const FontFace*, unsigned, int, int>, AtlasGlyph> _glyphs;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

} // namespace engine
