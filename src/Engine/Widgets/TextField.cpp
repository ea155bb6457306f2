/*
 * Edits a text at its end only: typed letters are appended and backspace takes the last one.
 * `takeKeyboard` connects the key listeners and the caret's blinking to `_editing`, and
 * `releaseKeyboard` ends them together. Changes by the player pass through `edit` and then
 * `setText`, and `refresh` redraws the label, rim and caret from the stored state.
 */
#include "Engine/Widgets/TextField.hpp"

#include "Engine/Core/Strings.hpp"
#include "Engine/Display.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Text/Fonts.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float padding = 10;
constexpr float caretWidth = 2;
constexpr std::size_t longestText = 200;
constexpr Millis blinkTime = 500ms;

constexpr Color paper = Color::hex(0xf6f0df);
constexpr Color ink = Color::hex(0x1b1430);
constexpr Color placeholderInk = ink.withAlpha(0.45f);
constexpr Stroke restingRim{2, Color::hex(0x3f7890)};
constexpr Stroke editingRim{3, Color::hex(0x6ff5ff)};

} // namespace

TextField::TextField(const TextFieldOptions& options)
    : Group({options.x, options.y, options.name}), _options(options),
      _plate(add<Rectangle>(
          {.width = options.width, .height = options.height, .cornerRadius = 8, .color = paper})),
      _line(add<Container>({.width = options.width - 2 * padding, .height = options.height})),
      _label(_line.add<Text>({.size = options.fontSize, .anchor = anchors::left})),
      _caret(_line.add<Rectangle>({.width = caretWidth,
                                   .height = options.fontSize,
                                   .anchor = anchors::left,
                                   .color = ink})) {
    onTap([this] { takeKeyboard(); });
    refresh();
}

void TextField::setText(const std::string& text) {
    // A secret is shown as dots and sent byte for byte, so it keeps every letter that was typed:
    // an account made with letters that the fonts lack must still open. Elsewhere, typed marks
    // join the letter before them, so the whole text is taken each time.
    const std::string kept = _options.isSecure ? text : Engine::current().fonts().drawable(text);
    // The limit counts characters, not bytes, so no letter is cut in two.
    _text = utf8::slice(kept, 0, longestText);
    refresh();
}

// The callback comes after the text is stored, so it can read the new one. `setText` alone does
// not call it.
void TextField::edit(const std::string& text) {
    setText(text);
    callIfSet(_options.onEdit);
}

void TextField::takeKeyboard() {
    Engine& engine = Engine::current();
    // This must come before the flag is set, because a release clears the engine's shared
    // `wantsText`. A field under the root that is tapped again is released too, and so does not
    // listen twice.
    engine.root().walk([](Node& node) {
        if (auto* field = dynamic_cast<TextField*>(&node))
            field->releaseKeyboard();
    });
    _hasKeyboard = engine.wantsText = true;
    engine.textTyped.connect(_editing, [this](const std::string& typed) { edit(_text + typed); });
    engine.onKey(_editing, [this](const Key& key) { return handleKey(key); });
    _editing.every(blinkTime, [this] { _caret.isVisible = !_caret.isVisible; });
    refresh();
}

void TextField::releaseKeyboard() {
    // Without this check, removing an idle field would take the keyboard from the one in use.
    if (!_hasKeyboard)
        return;
    _hasKeyboard = Engine::current().wantsText = false;
    _editing.renewLifetime();
    refresh();
}

// Answers true for both keys even when nothing is done, as on release or with an empty text. Held
// down, backspace goes on erasing, while enter submits once.
bool TextField::handleKey(const Key& key) {
    const bool erases = key.name == "backspace";
    const bool submits = key.name == "enter";
    if (key.isDown() && erases && !_text.empty())
        edit(utf8::slice(_text, 0, utf8::length(_text) - 1));
    if (key.isDown() && submits && !key.isRepeat)
        callIfSet(_options.onSubmit);
    return erases || submits;
}

void TextField::refresh() {
    // One dot stands for each character, so a letter of two bytes still shows as one.
    const std::string shown =
        _options.isSecure ? utf8::encode(std::u32string(utf8::length(_text), U'•')) : _text;
    _label.setText(_text.empty() ? _options.placeholder : shown);
    _label.color = _text.empty() ? placeholderInk : ink;
    _plate.stroke = _hasKeyboard ? editingRim : restingRim;

    // A text longer than the field slides left, so that its end stays in sight.
    const float typedWidth = _text.empty() ? 0 : _label.width();
    // A field 400 wide has room for 380. Typed text of 400 puts the label at -190 - 22 = -212 and
    // the caret at 188, where its width of 2 just reaches the right edge at 190. A placeholder
    // counts as width 0, so the caret stands at the start.
    const float room = _line.size.width;
    _label.x = -room / 2 - std::max(0.0f, typedWidth + caretWidth - room);
    _caret.x = _label.x + typedWidth;
    // Shown at once after each edit, wherever the blinking was.
    _caret.isVisible = _hasKeyboard;
}

} // namespace engine
