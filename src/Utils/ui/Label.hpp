/// Texts in the game's fonts and colours: a label with an optional shadow, and a stack of labels.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::ui {

std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// Letters narrowed further than this share of their width are hard to read, so a text squeezed
/// beyond it also loses height.
inline constexpr float narrowestLetters = 0.8f;

/// The name of a small plate that carries a number with its icon, as the badges of a battle's board
/// do. It is read as a whole: an icon or a plate's end under something misleads as a cut digit
/// does.
inline constexpr const char* badgeName = "badge";

struct Shadow {
    float dx = 2;
    float dy = 2;
    Color color = pColor::shadow;
};

struct TextOptions {
    Parent group = {};
    std::string text = {};
    float x = 0;
    float y = 0;
    /// Above 0: the box in which lines wrap.
    float width = 0;
    float height = 0;
    float size = 24;
    Color color = pColor::main;
    std::string font = pFont::main;
    Vec2 align = anchors::center;
    TextAlign text_align = TextAlign::left;
    /// Above 0: a wider text is squeezed to this. Translations are often half as long again.
    float maxWidth = 0;
    /// Above 0, with `width`: the font shrinks until the wrapped text is no higher than this.
    float maxHeight = 0;
    std::optional<Shadow> shadow = {};
    /// For `createMultiText`: the distance of its lines; the size when absent.
    std::optional<float> spacing = {};
    std::string name = {};
};

/// What both kinds of text can do.
class TextGroup : public Group {
public:
    const std::string& getText() const { return _options.text; }
    void setText(const std::string& text);
    void setTextColor(Color color);
    /// Recolours the text and, when it has one, its shadow.
    void setFillColor(Color color = pColor::main, Color shadow = pColor::shadow);
    void setBlendMode(Blend mode) { blend = mode; }
    /// See `maxWidth` of the options; 0 lifts the limit.
    void setMaxWidth(float maxWidth);

protected:
    explicit TextGroup(const TextOptions& options);

    const TextOptions& options() const { return _options; }
    /// Brings the children in line with the options.
    virtual void refresh() = 0;
    /// Brings the squeeze of the children in line with `maxWidth`.
    virtual void squeeze() { refresh(); }

private:
    TextOptions _options;
};

class Label : public TextGroup {
public:
    explicit Label(const TextOptions& options);

    engine::Text& textObject() const { return *_line; }

private:
    void refresh() override;
    void lay(engine::Text& line, Color color) const;

    engine::Text* _shadow = nullptr;
    engine::Text* _line = nullptr;
};

/// One label for each line of the text, the first at the group's origin.
class MultiText : public TextGroup {
public:
    explicit MultiText(const TextOptions& options);

    const std::vector<Label*>& content() const { return _lines; }

private:
    void refresh() override;
    void squeeze() override;

    std::vector<Label*> _lines;
};

Label& createText(const TextOptions& options);
MultiText& createMultiText(const TextOptions& options);

} // namespace orbivane::ui
