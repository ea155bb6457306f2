/// A text of one or more lines, measured as soon as it is set and sharp at every scale.
#pragma once

#include "Engine/Display/Node.hpp"

#include <vector>

namespace engine {

struct TextLayout;

enum class TextAlign { left, center, right };

struct TextOptions {
    std::string text = {}; ///< UTF-8; "\n" starts a new line.
    float x = 0;
    float y = 0;
    /// A path in the resource directory; empty for the engine's default font.
    std::string font = {};
    float size = 24;
    Color color = {};
    Vec2 anchor = anchors::center;
    /// Above 0: lines wrap at this width, and the box is this wide whatever it holds.
    float width = 0;
    /// Above 0: the box is this high, and lines that do not fit are not drawn.
    float height = 0;
    TextAlign align = TextAlign::left;
    float lineSpacing = 1; ///< In the font's own line heights.
    std::string name = {};
};

class Text : public Node {
public:
    using Options = TextOptions;

    explicit Text(const TextOptions& options);
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() override;

    Color color;

    const std::string& text() const { return _style.text; }
    void setText(const std::string& text);
    float fontSize() const { return _style.size; }
    void setFontSize(float size);
    void setFont(const std::string& font);
    void setAlign(TextAlign align);
    /// See `width` and `height` of the options.
    void setBox(float width, float height = 0);
    /// Lowers the font size, not below `smallest`, until all of the text fits into `room` with
    /// no word cut in two.
    void shrinkToFit(Size room, float smallest = 8);

    /// The size of the lines themselves, whatever the box.
    Size textSize() const;
    int lineCount() const;
    float lineHeight() const;
    /// The box of the letters' own shapes, in the text's coordinates; none without a letter.
    std::optional<Bounds> inkBounds() const;
    /// Whether the box's height hides some lines.
    bool isTruncated() const;
    /// Whether a word too wide for the box is cut between two of its letters.
    bool splitsWord() const;
    /// The box of each line that is drawn, in the text's own coordinates.
    std::vector<Bounds> lineBoxes() const;

    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) override;
    float opacityAt(Vec2 point) const override;

protected:
    Vec2 pivot() const override { return anchorPoint(); }

private:
    void layOut();

    TextOptions _style;
    std::unique_ptr<TextLayout> _layout;
};

} // namespace engine
