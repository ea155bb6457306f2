/*
 * Lays captioned pictures out in rows and paints them on one page. Adding a picture only fixes its
 * box and keeps a bitmap that shares its pixels; painting waits until the page is drawn, when its
 * height is known. The row being filled carries the layout from one picture to the next: its y is
 * where it starts, its width and height are what it has used.
 */
#include "bake/art/ContactSheet.hpp"

#include <algorithm>

namespace bake {
namespace {

constexpr int gap = 8;
constexpr int captionHeight = 16;
constexpr int captionSize = 13;
constexpr int letterWidth = 6;

void fillBackground(cairo_t* painter, const std::string& hex) {
    const unsigned long rgb = std::stoul(hex, nullptr, 16);
    const auto channel = [&](int shift) { return static_cast<double>(rgb >> shift & 255) / 255; };
    cairo_set_source_rgb(painter, channel(16), channel(8), channel(0));
    cairo_paint(painter);
}

void drawFitted(cairo_t* painter, const Bitmap& picture, const PixelBox& box) {
    // A faint ground shows where a transparent picture ends.
    cairo_set_source_rgba(painter, 1, 1, 1, 0.06);
    cairo_rectangle(painter, box.x, box.y, box.width, box.height);
    cairo_fill(painter);
    cairo_save(painter);
    cairo_translate(painter, box.x, box.y);
    // The source is set after this because cairo fixes it to the user space in force at that
    // moment. The restore keeps the scale off the caption.
    cairo_scale(painter, double(box.width) / picture.width(),
                double(box.height) / picture.height());
    cairo_set_source_surface(painter, picture.surface(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);
}

} // namespace

void ContactSheet::add(const Bitmap& picture, const std::string& caption) {
    const int longerSide = std::max(picture.width(), picture.height());
    // Shrinks but never enlarges: with a cell of 256, 1024x512 becomes 256x128 and 100x50 stays as
    // it is. The 1 keeps a very thin picture from vanishing.
    const auto fit = [&](int side) {
        return std::max(1, side * std::min(_options.cell, longerSide) / longerSide);
    };
    const int width = fit(picture.width());
    const int height = fit(picture.height());
    const int room = gap + std::max(width, letterWidth * static_cast<int>(caption.size()));
    // The extra gap is the right margin. A picture too wide even for an empty row is placed there
    // all the same.
    if (_row.width + room + gap > _options.width)
        endRow();
    _entries.push_back({picture, caption, {_row.width + gap, _row.y + gap, width, height}});
    _row.width += room;
    _row.height = std::max(_row.height, gap + height + captionHeight);
}

void ContactSheet::endRow() {
    _row = {.y = _row.y + _row.height};
}

Bitmap ContactSheet::draw() const {
    Bitmap page(_options.width, _row.y + _row.height + gap);
    const Painter painter = page.painter();
    fillBackground(painter.get(), _options.background);
    cairo_select_font_face(painter.get(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter.get(), captionSize);
    for (const auto& [picture, caption, box] : _entries) {
        drawFitted(painter.get(), picture, box);
        cairo_set_source_rgb(painter.get(), 0.7, 0.88, 0.37);
        cairo_move_to(painter.get(), box.x, box.y + box.height + captionSize);
        cairo_show_text(painter.get(), caption.c_str());
    }
    return page;
}

} // namespace bake
