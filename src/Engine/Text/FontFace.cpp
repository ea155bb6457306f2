/*
 * Reads one font file through two libraries: FreeType measures and draws the glyphs, HarfBuzz
 * turns a run of characters into glyph numbers and advances. Both number the glyphs alike, so an
 * index from `shape` can go straight to `inkBox` or `rasterize`. Measures are divided by the units
 * per em, while pictures are in pixels. The libraries count y upwards and the results count it
 * downwards, so vertical offsets change sign on the way out.
 */
#include "Engine/Text/FontFace.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos toFixed(float pixels) {
    return FT_Pos(pixels * 64);
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& file) {
    std::unique_ptr<FontFace> font(new FontFace);
    if (FT_Init_FreeType(&font->_library) ||
        FT_New_Face(font->_library, file.c_str(), 0, &font->_face) || !FT_IS_SCALABLE(font->_face))
        return nullptr;
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, 0);
    // The font holds its own reference to the face, and the face one to the blob, so both can be
    // let go below. Its scale stays at the default, the units per em, which is what `shape`
    // divides by.
    font->_shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return font;
}

FontFace::~FontFace() {
    hb_font_destroy(_shaper);
    // Frees the face too, which belongs to the library.
    FT_Done_FreeType(_library);
}

int FontFace::weight() const {
    constexpr int regular = 400;
    constexpr int bold = 700;
    const auto* metrics = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(_face, FT_SFNT_OS2));
    if (metrics && metrics->usWeightClass > 0)
        return metrics->usWeightClass;
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0 ? bold : regular;
}

float FontFace::ascent() const {
    // Half of the line gap goes above the letters: with ascender 800, descender -200, height 1200
    // and 1000 units per em the gap is 200, so the ascent is 0.9 in a line of 1.2.
    const int gap = _face->height - (_face->ascender - _face->descender);
    return (float(_face->ascender) + float(gap) / 2) / float(_face->units_per_EM);
}

float FontFace::lineHeight() const {
    return float(_face->height) / float(_face->units_per_EM);
}

bool FontFace::has(char32_t character) const {
    return FT_Get_Char_Index(_face, character) != 0;
}

Bounds FontFace::inkBox(unsigned index) {
    const auto [entry, isNew] = _inkBoxes.try_emplace(index);
    // A new entry starts as an empty box, so a glyph that fails to load keeps that and is not
    // tried again.
    if (!isNew || FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP))
        return entry->second;
    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    const float em = _face->units_per_EM;
    entry->second = {float(metrics.horiBearingX) / em, float(-metrics.horiBearingY) / em,
                     float(metrics.horiBearingX + metrics.width) / em,
                     float(metrics.height - metrics.horiBearingY) / em};
    return entry->second;
}

std::vector<ShapedGlyph> FontFace::shape(std::u32string_view run) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                      hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()),
                        int(run.size()), 0, int(run.size()));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in the script and language from the characters; the direction set above is kept.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = _face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, float(places[i].x_advance) / em,
                          Vec2{float(places[i].x_offset), float(-places[i].y_offset)} / em});
    return glyphs;
}

GlyphPicture FontFace::rasterize(unsigned index, float pixelSize, float shift) {
    constexpr int pointsPerInch = 72;
    // The size is set only when it differs from the last one. At 72 points to the inch a point is
    // a pixel, so it can be given in pixels.
    if (std::exchange(_pixelSize, pixelSize) != pixelSize)
        FT_Set_Char_Size(_face, 0, toFixed(pixelSize), pointsPerInch, pointsPerInch);
    // Light hinting sharpens horizontal edges and leaves widths as they were laid out.
    if (FT_Load_Glyph(_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    FT_GlyphSlot glyph = _face->glyph;
    // Each load fills the face's glyph slot afresh, so the shift and the emboldening alter this
    // picture only.
    FT_Outline_Translate(&glyph->outline, toFixed(shift), 0);
    if (_emboldening != Vec2{})
        FT_Outline_EmboldenXY(&glyph->outline, toFixed(pixelSize * _emboldening.x),
                              toFixed(pixelSize * _emboldening.y));
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_LIGHT))
        return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    GlyphPicture picture{{int(bitmap.width), int(bitmap.rows), 1},
                         {float(glyph->bitmap_left), float(-glyph->bitmap_top)}};
    // Rows of the bitmap lie `pitch` bytes apart, which may be more than the width, so they are
    // copied one by one to come out packed.
    for (int row = 0; row < picture.coverage.height; ++row)
        std::copy_n(bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch, bitmap.width,
                    std::back_inserter(picture.coverage.bytes));
    return picture;
}

} // namespace engine
