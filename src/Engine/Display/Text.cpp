/*
 * Lays text out whenever its style changes and draws it as quads cut from a shared atlas of glyph
 * pictures. The constructor and the setters store the style and then call layOut, so the layout is
 * there for the methods that read it. Drawing chooses a glyph size from the scale on the display,
 * then sets the glyphs on whole pixels where it can or scales them freely otherwise.
 */
#include "Engine/Display/Text.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Render/Painter.hpp"
#include "Engine/Text/FontFace.hpp"
#include "Engine/Text/Fonts.hpp"
#include "Engine/Text/GlyphAtlas.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int steps = GlyphAtlas::stepsPerPixel;

/// Whether glyph pictures can be laid on the display's pixels one to one.
bool isPixelAligned(const Transform& toPixels) {
    // Allows no rotation, slant or mirroring, and less than one percent between the two scales:
    // with a = 2, d must lie between 1.98 and 2.02.
    return toPixels.b == 0 && toPixels.c == 0 && toPixels.a > 0 &&
           std::abs(toPixels.a - toPixels.d) < toPixels.a / 100;
}

} // namespace

Text::Text(const TextOptions& options) : color(options.color), _style(options) {
    moveTo({options.x, options.y});
    anchor = options.anchor;
    name = options.name;
    layOut();
}

// Defined here because the header only declares TextLayout, and deleting it needs the full type.
Text::~Text() = default;

void Text::layOut() {
    _layout = std::make_unique<TextLayout>(Engine::current().fonts().layOut(_style));
}

void Text::setText(const std::string& text) {
    // Saves a new layout when the same text is set again, as code that runs every frame may do.
    if (text == _style.text)
        return;
    _style.text = text;
    layOut();
}

void Text::setFontSize(float size) {
    _style.size = size;
    layOut();
}

void Text::setFont(const std::string& font) {
    _style.font = font;
    layOut();
}

void Text::setAlign(TextAlign align) {
    _style.align = align;
    layOut();
}

void Text::setBox(float width, float height) {
    _style.width = width;
    _style.height = height;
    layOut();
}

// Lays the text out anew at each step of one point. The last step is cut short, from 8.5 to 8 if 8
// is the smallest, and there it stops even if the text still does not fit. It never enlarges the
// text.
void Text::shrinkToFit(Size room, float smallest) {
    while ((textSize().width > room.width || textSize().height > room.height || splitsWord()) &&
           fontSize() > smallest)
        setFontSize(std::max(smallest, fontSize() - 1));
}

Size Text::textSize() const {
    return _layout->textSize;
}
int Text::lineCount() const {
    return _layout->lineCount;
}
float Text::lineHeight() const {
    return _layout->lineHeight;
}
bool Text::isTruncated() const {
    return _layout->isTruncated;
}
bool Text::splitsWord() const {
    return _layout->splitsWord;
}

std::vector<Bounds> Text::lineBoxes() const {
    const Bounds box = localBounds();
    std::vector<Bounds> lines;
    for (const Bounds& line : _layout->lines)
        lines.push_back({box.left + line.left, box.top + line.top, box.left + line.right,
                         box.top + line.bottom});
    return lines;
}

// The whole box of a line counts as covered, including the gaps between letters.
float Text::opacityAt(Vec2 point) const {
    const std::vector<Bounds> lines = lineBoxes();
    const bool isOnLine =
        std::ranges::any_of(lines, [point](const Bounds& line) { return line.contains(point); });
    return isOnLine ? color.a : 0;
}

std::optional<Bounds> Text::inkBounds() const {
    const Bounds box = localBounds();
    std::optional<Bounds> ink;
    for (const PlacedGlyph& placed : _layout->glyphs) {
        // Given as shares of the font size: an edge at 0.5 lies 12 points from the origin at size
        // 24. Glyphs without area, such as spaces, are skipped so that they do not widen the
        // result.
        const Bounds shape = placed.face->inkBox(placed.index);
        if (!shape.hasArea())
            continue;
        const Vec2 origin = Vec2{box.left, box.top} + placed.origin;
        const Bounds glyph{origin.x + shape.left * fontSize(), origin.y + shape.top * fontSize(),
                           origin.x + shape.right * fontSize(),
                           origin.y + shape.bottom * fontSize()};
        ink = ink ? ink->united(glyph) : glyph;
    }
    return ink;
}

std::optional<Bounds> Text::extent() const {
    return Bounds::centered(_layout->box);
}

void Text::draw(Painter& painter) {
    const Bounds box = localBounds();
    const Transform& toPixels = painter.toPixels();
    const float wanted = fontSize() * toPixels.magnification();
    // Counted in fractions of a pixel, steps to each. Beyond the atlas's largest size it stays at
    // that limit, and pointsPerPixel enlarges the picture instead.
    const int size = int(std::lround(std::min(wanted, GlyphAtlas::largestSize) * steps));
    // Below one pixel there is nothing to draw, and this also keeps the size from being 0 in the
    // division below. The box is widened by a font size because letters can reach beyond it.
    if (size < steps || color.a <= 0 || !painter.sees(box.grown(fontSize())))
        return;

    const bool snaps = isPixelAligned(toPixels) && wanted <= GlyphAtlas::largestSize;
    const Transform fromPixels = toPixels.inverted();
    const float pointsPerPixel = fontSize() * steps / float(size);
    GlyphAtlas& atlas = Engine::current().fonts().atlas();
    for (const PlacedGlyph& placed : _layout->glyphs) {
        const Vec2 origin = Vec2{box.left, box.top} + placed.origin;
        if (!painter.sees(Bounds{origin.x, origin.y, origin.x, origin.y}.grown(2 * fontSize())))
            continue;
        Transform placement = Transform::of(origin, 0, {pointsPerPixel, pointsPerPixel});
        int shift = 0;
        if (snaps) {
            // The baseline lies between two rows; what remains across is drawn into the picture.
            const Vec2 pixel = toPixels.apply(origin);
            const float column = std::floor(pixel.x);
            // The limit matters just below a whole pixel: for x = -1e-9 the floor is -1 and the
            // difference rounds to 1, which would give a shift of steps, one too many.
            shift = std::min(int((pixel.x - column) * steps), steps - 1);
            // The painter applies its own transform later, so fromPixels cancels it and leaves the
            // glyph on whole pixels.
            placement = fromPixels * Transform::of({column, std::round(pixel.y)});
        }
        const AtlasGlyph& glyph = atlas.glyph(*placed.face, placed.index, size, shift);
        if (glyph.page)
            painter.quad(glyph.page, placement.apply(glyph.box.corners()), glyph.uv.corners(),
                         color);
    }
}

} // namespace engine
