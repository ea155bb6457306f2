/*
 * Lays out text as single lines, each with an optional shadow, or as a stack of such lines.
 * Setters store the new value in the options, and `refresh` or `squeeze` brings the drawn text in
 * line with them.
 */
#include "Utils/ui/Label.hpp"

#include "Engine/Core/Strings.hpp"

#include <algorithm>

namespace orbivane::ui {
namespace {

engine::Text& addLine(Group& group, const TextOptions& options, Vec2 position) {
    return group.add<engine::Text>({.x = position.x,
                                    .y = position.y,
                                    .font = options.font,
                                    .size = options.size,
                                    .anchor = options.align,
                                    .width = options.width,
                                    .height = options.height,
                                    .align = options.text_align});
}

} // namespace

std::string upper(std::string_view text) {
    return engine::utf8::upper(text);
}

std::string lower(std::string_view text) {
    return engine::utf8::lower(text);
}

TextGroup::TextGroup(const TextOptions& options)
    : Group({.x = options.x, .y = options.y, .name = options.name}), _options(options) {}

void TextGroup::setText(const std::string& text) {
    if (text == _options.text)
        return;
    _options.text = text;
    refresh();
}

void TextGroup::setTextColor(Color color) {
    _options.color = color;
    refresh();
}

void TextGroup::setFillColor(Color color, Color shadow) {
    // Recolours an existing shadow only; a text made without one stays without.
    if (_options.shadow)
        _options.shadow->color = shadow;
    setTextColor(color);
}

void TextGroup::setMaxWidth(float maxWidth) {
    if (maxWidth == _options.maxWidth)
        return;
    _options.maxWidth = maxWidth;
    squeeze();
}

Label::Label(const TextOptions& options) : TextGroup(options) {
    // Added before the line, so that the shadow lies beneath it.
    if (options.shadow)
        _shadow = &addLine(*this, options, {options.shadow->dx, options.shadow->dy});
    _line = &addLine(*this, options, {});
    Label::refresh();
}

void Label::refresh() {
    if (_shadow)
        lay(*_shadow, options().shadow->color);
    lay(*_line, options().color);
}

void Label::lay(engine::Text& line, Color color) const {
    const TextOptions& style = options();
    line.color = color;
    if (line.text() != style.text) {
        line.setText(style.text);
        if (style.width > 0 && style.maxHeight > 0) {
            // Back to the full size first, since the previous text may have been shrunk.
            line.setFontSize(style.size);
            line.shrinkToFit({style.width, style.maxHeight});
        }
    }

    const bool isTooWide = style.maxWidth > 0 && line.width() > style.maxWidth;
    line.xScale = isTooWide ? style.maxWidth / line.width() : 1;
    line.yScale = std::min(1.0f, line.xScale / narrowestLetters);
}

MultiText::MultiText(const TextOptions& options) : TextGroup(options) {
    MultiText::refresh();
}

// Rebuilds every line, so pointers to the earlier labels must not be kept.
void MultiText::refresh() {
    clear();
    _lines.clear();

    TextOptions line = options();
    // The group already stands at the position asked for; keeping it here would shift the lines
    // twice.
    line.x = line.y = 0;
    line.name.clear();
    for (const std::string& text : engine::splitAt(options().text, '\n')) {
        line.text = text;
        _lines.push_back(&add<Label>(line));
        // Without a spacing, three lines of size 30 stand at 0, 30 and 60.
        line.y += line.spacing.value_or(line.size);
    }
}

// Lines are squeezed one by one, so short ones keep their shape.
void MultiText::squeeze() {
    for (Label* line : _lines)
        line->setMaxWidth(options().maxWidth);
}

Label& createText(const TextOptions& options) {
    return options.group->add<Label>(options);
}

MultiText& createMultiText(const TextOptions& options) {
    return options.group->add<MultiText>(options);
}

} // namespace orbivane::ui
