/// One line of text that the player types. A tap gives it the keyboard; one field has it at a time.
/// It holds only what the fonts can draw in a line (`Fonts::drawable`), typed or set; a secret,
/// shown as dots, holds what was typed.
#pragma once

#include "Engine/Display/Group.hpp"

namespace engine {

class Rectangle;
class Text;

struct TextFieldOptions {
    float x = 0;
    float y = 0;
    float width = 400;
    float height = 40;
    float fontSize = 25;
    std::string placeholder = {};
    /// Shows a dot for each character.
    bool isSecure = false;
    /// The return key was pressed.
    Callback onSubmit = {};
    /// The player typed or erased a letter; a text set by the program calls nothing.
    Callback onEdit = {};
    std::string name = {};
};

class TextField : public Group {
public:
    using Options = TextFieldOptions;

    explicit TextField(const TextFieldOptions& options);

    const std::string& text() const { return _text; }
    void setText(const std::string& text);

    void takeKeyboard();
    void releaseKeyboard();
    bool hasKeyboard() const { return _hasKeyboard; }

protected:
    void didRemove() override { releaseKeyboard(); }

private:
    bool handleKey(const Key& key);
    void edit(const std::string& text);
    void refresh();

    TextFieldOptions _options;
    Rectangle& _plate;
    Container& _line;
    Text& _label;
    Rectangle& _caret;
    std::string _text;
    /// Owns the listeners that exist only while the field has the keyboard.
    Owner _editing;
    bool _hasKeyboard = false;
};

} // namespace engine
