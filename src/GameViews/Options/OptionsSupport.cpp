/*
 * Builds the support window in the frame that `optionsWindow` gives, so that it has the size and
 * place of the options window. From top to bottom it holds a heading, a panel with the developers'
 * text and credit, a button that runs `clearEvents` with a note below it, and a button that runs
 * `writeToSupport`. The window keeps no state of its own.
 */
#include "GameViews/Options/OptionsView.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Options/OptionsViewModel.hpp"
#include "Utils/Support.hpp"

namespace orbivane::options {
namespace {

constexpr float titleY = -268;
constexpr float panelY = -118;
// Sizes the panel and also limits the width of the note under the clear button, so a change here
// affects both.
constexpr engine::Size panelSize{1130, 224};
constexpr float panelPadding = 36;
constexpr float creditHeight = 30;
constexpr float clearY = 62;
constexpr float noteY = 138;
constexpr float mailY = 232;
constexpr engine::Size buttonSize{560, 96};

void addDevelopersPanel(Group& group) {
    gameui::Window& panel = gameui::createDefaultWindow({.group = group,
                                                         .y = panelY,
                                                         .width = panelSize.width,
                                                         .height = panelSize.height,
                                                         .type = gameui::WindowType::info,
                                                         .close = false});
    const Bounds frame = panel.frame();
    // The text is 1058 wide, the panel less 36 on each side. It is raised by 15 and kept within a
    // height of 158 (224 - 36 - 30), which leaves the credit its strip at the bottom.
    ui::createText({.group = panel.content(),
                    .text = LOC("options.developersText"),
                    .x = frame.left + panelPadding,
                    .y = -creditHeight / 2,
                    .width = panelSize.width - 2 * panelPadding,
                    .size = 28,
                    .align = anchors::left,
                    .maxHeight = panelSize.height - panelPadding - creditHeight});
    ui::createText({.group = panel.content(),
                    .text = LOC("options.developersCredit"),
                    .x = frame.right - panelPadding,
                    .y = frame.bottom - panelPadding,
                    .size = 22,
                    .color = pColor::green,
                    .align = anchors::right});
}

// Takes the key of a text, not the text: the caption is looked up when the button is built.
void addButton(Group& group, const char* name, float y, const char* textKey, const char* icon,
               Callback onpress) {
    gameui::createDefaultButton({.group = group,
                                 .name = name,
                                 .y = y,
                                 .width = buttonSize.width,
                                 .height = buttonSize.height,
                                 .caption = {.text = LOC(textKey)},
                                 .iconParams = {.icon = icon, .tint = pColor::black},
                                 .onpress = std::move(onpress)});
}

} // namespace

void OptionsSupport::create() {
    dim();
    Group& content = createWindow(optionsWindow()).content();
    ui::createText({.group = content,
                    .text = LOC("options.developers") + ":",
                    .y = titleY,
                    .size = 42,
                    .color = pColor::wcaption,
                    .font = pFont::button});
    addDevelopersPanel(content);
    // This works without a loaded game too: `clearEvents` then goes straight to the save.
    addButton(content, "clear", clearY, "options.support.clear", "icon-repair", clearEvents);
    ui::createText({.group = content,
                    .text = "  (" + LOC("options.support.cleard") + ")",
                    .y = noteY,
                    .size = 22,
                    .maxWidth = panelSize.width});
    addButton(content, "mail", mailY, "options.support", "icon-mail", [] { writeToSupport(); });
}

} // namespace orbivane::options
