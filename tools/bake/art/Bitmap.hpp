/// Pixels: drawn from SVG, drawn on with cairo, and read from or written to PNG and JPEG.
#pragma once

#include "bake/art/Element.hpp"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied ARGB. Copies share their pixels.
class Bitmap {
public:
    Bitmap(int width, int height);

    /// Draws an <svg> element, which must be self-contained, to fill the given size.
    static Bitmap render(Element svg, int width, int height);
    static Bitmap decode(const std::string& pngOrJpeg);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    cairo_surface_t* surface() const { return _surface.get(); }
    Painter painter() const { return {cairo_create(surface()), cairo_destroy}; }

    /// The smallest box round the pixels that are more opaque than `alpha`; empty if none is.
    PixelBox inkBox(unsigned alpha) const;
    Bitmap cropped(const PixelBox& box) const;
    void paste(const Bitmap& other, int x, int y) const;

    std::string toPng() const;
    /// What is transparent comes out black.
    std::string toJpeg() const;

private:
    std::uint32_t* row(int y) const;

    std::shared_ptr<cairo_surface_t> _surface;
};

/// A picture of a drawing that has no canvas, cut to its ink.
struct Cutout {
    Bitmap bitmap;
    /// Where its top left corner lies, in pixels from the drawing's origin.
    int left = 0;
    int top = 0;

    /// Draws a self-contained group at `density` pixels to a unit. Throws when it shows nothing.
    static Cutout render(const Element& group, float density);
};

} // namespace bake
