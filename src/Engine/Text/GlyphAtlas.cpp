/*
 * Keeps one picture for each font, glyph, size and shift, packed into square pages in rows from
 * the top. A lookup that misses rasterizes the glyph, places it at `_x`, `_y` and remembers where
 * it lies. A returned reference holds until a new page empties the map, so it must not be kept
 * across later lookups.
 */
#include "Engine/Text/GlyphAtlas.hpp"

#include "Engine/Text/FontFace.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int pageSide = 1024;
constexpr int mostPages = 6;
/// Empty pixels round each glyph, so that filtering does not reach its neighbours.
constexpr int margin = 1;

} // namespace

const AtlasGlyph& GlyphAtlas::glyph(FontFace& face, unsigned index, int size, int shift) {
    const std::tuple key{&face, index, size, shift};
    if (const auto known = _glyphs.find(key); known != _glyphs.end())
        return known->second;
    const GlyphPicture picture =
        face.rasterize(index, float(size) / stepsPerPixel, float(shift) / stepsPerPixel);
    AtlasGlyph placed = place(picture.coverage);
    placed.box = Transform::of(picture.offset).apply(placed.box);
    // Stored only after `place`, which may empty the map on its way.
    return _glyphs[key] = placed;
}

AtlasGlyph GlyphAtlas::place(const Pixels& coverage) {
    const int width = coverage.width + 2 * margin;
    const int height = coverage.height + 2 * margin;
    if (coverage.bytes.empty() || width > pageSide || height > pageSide)
        return {};
    if (_x + width > pageSide) {
        _x = 0;
        _y += std::exchange(_rowHeight, 0);
    }
    if (!_page || _y + height > pageSide)
        startPage();
    for (int row = 0; row < coverage.height; ++row)
        std::copy_n(&coverage.bytes[std::size_t(row) * std::size_t(coverage.width)], coverage.width,
                    &_page->pixels.bytes[(_y + margin + row) * pageSide + _x + margin]);
    _page->changedRows.emplace_back(_y, _y + height);
    ++_page->revision;

    const auto share = [](int pixels) { return float(pixels) / pageSide; };
    const Bounds uv{share(_x), share(_y), share(_x + width), share(_y + height)};
    _x += width;
    _rowHeight = std::max(_rowHeight, height);
    // Box and uv both take in the margin: a 10 by 12 picture in the page's corner covers 12 by 14
    // pixels there, and its box runs from (-1, -1) to (11, 13).
    return {_page, Bounds{0, 0, float(coverage.width), float(coverage.height)}.grown(margin), uv};
}

void GlyphAtlas::startPage() {
    // Growing and shrinking texts leave many sizes behind; those still in use soon come back.
    if (++_pageCount > mostPages) {
        // Reached when a seventh page is due; the count restarts at 1 for the page made below.
        _glyphs.clear();
        _pageCount = 1;
    }
    _page = std::make_shared<Texture>(
        Texture{.name = "glyphs",
                .width = pageSide,
                .height = pageSide,
                .pixels = {pageSide, pageSide, 1,
                           std::vector<std::uint8_t>(std::size_t{pageSide} * pageSide)}});
    _x = _y = _rowHeight = 0;
}

} // namespace engine
