/// Images, rectangles, circles and lines. The origin of each shape is its centre.
#pragma once

#include "Engine/Display/Effect.hpp"
#include "Engine/Display/Node.hpp"

#include <vector>

namespace engine {

struct Fill;

struct Stroke {
    float width = 0; ///< Half of it lies outside the shape.
    Color color = {};
};

/// A box filled with a colour, a gradient, a picture or an effect.
class Shape : public Node {
public:
    Size size;
    /// The fill, or the tint of a picture, gradient or effect. A clear shape can still be hit.
    Color color;
    std::optional<Gradient> gradient;
    Stroke stroke;
    float cornerRadius = 0;
    /// How far each corner is moved, clockwise from the top left. The picture follows in
    /// perspective, and so does the area that can be hit. Not for rounded shapes.
    Quad corners = {};
    /// What fills it shows only within the disc inscribed in it, as a glow or a globe drawn by an
    /// effect does; it is then filled only on an octagon around that disc, since on a software
    /// renderer every pixel filled costs the effect's time. Not for rounded or moved shapes.
    bool isRound = false;

    /// Fills the shape with a picture, keeping its size. A missing one is reported, and the shape
    /// then draws nothing.
    void setImage(const std::string& path);
    /// The two inputs of a composite effect.
    void setImages(const std::string& first, const std::string& second);
    const std::string& imagePath() const { return _imagePath; }
    /// False when there is no picture or its file is missing.
    bool hasImage() const { return _texture != nullptr; }
    /// The picture's own size in points.
    Size imageSize() const;

    /// Takes an effect defined with `Engine::effects()`, with its default values.
    Effect& setEffect(const std::string& address);
    void clearEffect() { _effect.reset(); }
    Effect* effect() { return _effect ? &*_effect : nullptr; }

    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) override;
    bool covers(Vec2 point) const override;
    /// A shape with corners moved is read as its box. What an effect draws counts as light, which
    /// hides nothing, since only its program knows where it shows.
    float opacityAt(Vec2 point) const override;

protected:
    Shape() = default;
    Vec2 pivot() const override { return Bounds::centered(size).pointAt(anchor); }

private:
    Quad movedCorners() const;
    std::vector<Vec2> outlinePoints(const Painter& painter) const;
    void fillOutline(Painter& painter, const Fill& fill) const;
    void fillQuad(Painter& painter, const Fill& fill) const;
    void fillAroundDisc(Painter& painter, const Fill& fill) const;

    std::string _imagePath;
    std::shared_ptr<const Texture> _texture;
    /// The picture before, drawn in its place until the new one is on the device, so that a
    /// picture that changes as the screen goes on never holds up a frame.
    std::shared_ptr<const Texture> _textureShown;
    std::shared_ptr<const Texture> _secondTexture;
    std::optional<Effect> _effect;
    bool _isImageMissing = false;
};

struct ImageOptions {
    std::string path = {}; ///< In the resource directory.
    float x = 0;
    float y = 0;
    /// Without both, the picture's own size; with one, the other keeps the proportions.
    std::optional<float> width = {};
    std::optional<float> height = {};
    Vec2 anchor = anchors::center;
    Color color = {};
    float alpha = 1;
    Blend blend = {};
    std::string name = {};
};

class Image : public Shape {
public:
    using Options = ImageOptions;
    explicit Image(const ImageOptions& options);
};

struct RectangleOptions {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float cornerRadius = 0;
    Vec2 anchor = anchors::center;
    Color color = {};
    std::optional<Gradient> gradient = {};
    Stroke stroke = {};
    float alpha = 1;
    Blend blend = {};
    std::string name = {};
};

class Rectangle : public Shape {
public:
    using Options = RectangleOptions;
    explicit Rectangle(const RectangleOptions& options);
    /// Covers a box, such as `Engine::screen()`.
    Rectangle(const Bounds& box, Color fill);

    void cover(const Bounds& box);
};

struct CircleOptions {
    float x = 0;
    float y = 0;
    float radius = 0;
    Color color = {};
    Stroke stroke = {};
    float alpha = 1;
    Blend blend = {};
    std::string name = {};
};

class Circle : public Shape {
public:
    using Options = CircleOptions;
    explicit Circle(const CircleOptions& options);

    float radius() const { return size.width / 2; }
    void setRadius(float radius) { size = {2 * radius, 2 * radius}; }
};

struct LineOptions {
    std::vector<Vec2> points = {};
    float width = 1;
    Color color = {};
    bool isClosed = false;
    float alpha = 1;
    Blend blend = {};
    std::string name = {};
};

/// Straight strokes from point to point. It is never hit.
class Line : public Node {
public:
    using Options = LineOptions;
    explicit Line(const LineOptions& options);

    std::vector<Vec2> points;
    Stroke stroke;
    bool isClosed = false;

    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) override;
    bool covers(Vec2) const override { return false; }
    float opacityAt(Vec2 point) const override;
};

} // namespace engine
