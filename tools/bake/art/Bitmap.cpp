/*
 * Draws SVG and decodes images into cairo surfaces, then measures, crops, combines and encodes
 * them. Pixels are 32-bit ARGB with colours premultiplied by alpha, and the code that touches them
 * directly depends on that layout. Direct access has to be paired with cairo's own drawing: flush
 * before reading, mark dirty after writing. Cutout::render joins the parts: it measures a group,
 * renders it with a margin and trims the result to what is visible.
 */
#include "bake/art/Bitmap.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int maximumSide = 8192;
constexpr int jpegQuality = 92;

/// A parsed SVG document.
class Svg {
public:
    Svg(Element svg, int width, int height) : _viewport{0, 0, double(width), double(height)} {
        // librsvg recognises elements only in the SVG namespace, which an element taken out of a
        // larger document may not carry itself.
        svg.attributes["xmlns"] = "http://www.w3.org/2000/svg";
        svg.attributes["width"] = std::to_string(width);
        svg.attributes["height"] = std::to_string(height);
        const std::string xml = svg.toXml();
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()),
                                                xml.size(), &error));
        check(error);
    }

    void draw(cairo_t* painter) const {
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), painter, &_viewport, &error);
        check(error);
    }

    /// The box round its shapes and strokes, also where they leave the canvas.
    RsvgRectangle inkBox() const {
        RsvgRectangle ink{};
        GError* error = nullptr;
        // A null id measures the whole document.
        rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &_viewport, &ink, nullptr,
                                           &error);
        check(error);
        return ink;
    }

private:
    static void check(GError* error) {
        if (!error)
            return;
        // The message is copied because g_error_free releases it before the throw.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error("cannot draw it: " + message);
    }

    RsvgRectangle _viewport;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

} // namespace

Bitmap::Bitmap(int width, int height) {
    // The height may reach 4 * 8192 - 1 = 32767, the largest side of a cairo image surface. Zero
    // sizes are refused as well, so cropping to an empty box throws.
    if (width < 1 || height < 1 || width > maximumSide || height > 4 * maximumSide - 1)
        throw std::runtime_error(fmt::format("cannot draw {} by {} pixels", width, height));
    _surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                   cairo_surface_destroy);
}

std::uint32_t* Bitmap::row(int y) const {
    // With four bytes to a pixel, rows have no padding.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())) +
           static_cast<std::ptrdiff_t>(y) * width();
}

Bitmap Bitmap::render(Element svg, int width, int height) {
    Bitmap bitmap(width, height);
    Svg(std::move(svg), width, height).draw(bitmap.painter().get());
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

Bitmap Bitmap::decode(const std::string& pngOrJpeg) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(pngOrJpeg.data()),
                              static_cast<int>(pngOrJpeg.size()), &width, &height, nullptr, 4),
        stbi_image_free);
    if (!rgba)
        throw std::runtime_error("neither a PNG nor a JPEG");
    // stb gives straight RGBA bytes, whereas cairo wants premultiplied ARGB words. Adding 127
    // rounds the division to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 =
    // 100.
    Bitmap bitmap(width, height);
    const stbi_uc* from = rgba.get();
    // row(height) is one past the last pixel and serves only as the end of the loop.
    for (std::uint32_t *to = bitmap.row(0), *end = bitmap.row(height); to != end; from += 4) {
        const std::uint32_t alpha = from[3];
        *to++ = alpha << 24 | (from[0] * alpha + 127) / 255 << 16 |
                (from[1] * alpha + 127) / 255 << 8 | (from[2] * alpha + 127) / 255;
    }
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

// Counts pixels whose alpha is strictly greater than the argument, so 0 takes in even the
// faintest. Ends are inclusive until the return: columns 3 to 7 give a width of 5.
PixelBox Bitmap::inkBox(unsigned alpha) const {
    const int columns = width();
    int left = columns;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        int first = 0;
        int last = columns - 1;
        while (first < columns && pixels[first] >> 24 <= alpha)
            ++first;
        if (first == columns)
            continue;
        // Needs no lower bound, because the pixel at first is sure to stop it.
        while (pixels[last] >> 24 <= alpha)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::cropped(const PixelBox& box) const {
    Bitmap piece(box.width, box.height);
    // The negative offset brings the box's corner to 0, 0. The new surface is transparent, so
    // blending onto it leaves the colours as they were.
    piece.paste(*this, -box.x, -box.y);
    return piece;
}

void Bitmap::paste(const Bitmap& other, int x, int y) const {
    const Painter brush = painter();
    cairo_set_source_surface(brush.get(), other.surface(), x, y);
    cairo_paint(brush.get());
}

std::string Bitmap::toPng() const {
    std::string png;
    // cairo takes a plain function pointer, so the lambda captures nothing and gets the string
    // through the void pointer.
    const auto append = [](void* target, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode the PNG");
    return png;
}

std::string Bitmap::toJpeg() const {
    // The product fits an int at the constructor's limits: 8192 * 32767 * 3 is about 805 million.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width() * height() * 3));
    unsigned char* to = rgb.data();
    // Alpha is dropped. As colours are premultiplied, transparent parts come out as if laid on
    // black.
    for (const std::uint32_t *from = row(0), *end = row(height()); from != end; ++from) {
        *to++ = static_cast<unsigned char>(*from >> 16);
        *to++ = static_cast<unsigned char>(*from >> 8);
        *to++ = static_cast<unsigned char>(*from);
    }
    std::string jpeg;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes),
                                                  static_cast<std::size_t>(size));
    };
    if (!stbi_write_jpg_to_func(append, &jpeg, width(), height(), 3, rgb.data(), jpegQuality))
        throw std::runtime_error("cannot encode the JPEG");
    return jpeg;
}

Cutout Cutout::render(const Element& group, float density) {
    // Filters reach beyond the shapes, and are slow on a canvas larger than they need.
    constexpr double filterReach = 25;
    Element svg{.name = "svg", .children = {group}};
    // The 1 by 1 canvas is only for measuring. With no viewBox yet, one unit is one pixel, so the
    // ink box is in the group's own units.
    const RsvgRectangle ink = Svg(svg, 1, 1).inkBox();
    const auto toPixels = [&](double units) { return static_cast<int>(units * density); };
    // With density 2 and ink from x = 10, 40 wide, the canvas starts at (10 - 25) * 2 = -30 and is
    // (40 + 50) * 2 = 180 wide.
    const PixelBox canvas{toPixels(ink.x - filterReach), toPixels(ink.y - filterReach),
                          toPixels(ink.width + 2 * filterReach),
                          toPixels(ink.height + 2 * filterReach)};
    const auto toUnits = [&](int pixels) { return pixels / static_cast<double>(density); };
    // Computed back from the whole pixels, not from the ink, so that truncation cannot alter the
    // scale. In the example the viewBox starts at -15 and is 90 wide.
    svg.attributes["viewBox"] = fmt::format("{} {} {} {}", toUnits(canvas.x), toUnits(canvas.y),
                                            toUnits(canvas.width), toUnits(canvas.height));
    const Bitmap whole = Bitmap::render(std::move(svg), canvas.width, canvas.height);
    const PixelBox box = whole.inkBox(0);
    if (box.width == 0)
        throw std::runtime_error("it draws nothing");
    // The offsets count pixels from the group's origin. If the ink starts at column 50 of the
    // example's canvas, the result is -30 + 50 = 20, which is 10 units at density 2.
    return {whole.cropped(box), canvas.x + box.x, canvas.y + box.y};
}

} // namespace bake
