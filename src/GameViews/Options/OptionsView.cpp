/*
 * Builds the options window, with the sound and music toggles on the left and the language,
 * support and privacy buttons on the right. The toggles keep no state: they ask the sound settings
 * anew whenever they draw themselves. The language button opens a dialog, and `onAnswer` looks in
 * the answer for a language other than the present one. If there is one, the window closes, the
 * language changes and the screen below renews its labels, in that order.
 */
#include "GameViews/Options/OptionsView.hpp"

#include "Engine/Audio/Audio.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Links.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Options/OptionsViewModel.hpp"

namespace orbivane::options {
namespace {

// The columns are 580 apart and a button is 540 wide, which leaves a gap of 40 between them.
constexpr float buttonWidth = 540;
constexpr float leftColumn = -290;
constexpr float rightColumn = 290;
constexpr float rows[] = {-115, 35, 185};

struct Toggle {
    const char* name;
    const char* textKey;
    const char* icon;
    bool (*isOn)();
    void (*setOn)(bool);
};

// The press handlers keep references to these entries, so the table must outlive the window, as a
// constant at namespace scope does.
constexpr Toggle toggles[] = {{"sound", "options.sound", "icon-sound", isSoundOn, setSoundOn},
                              {"music", "options.music", "icon-music", isMusicOn, setMusicOn}};

gameui::DefaultButton& addButton(Group& group, const char* name, Vec2 place,
                                 const std::string& text, const char* icon, Callback onpress = {}) {
    return gameui::createDefaultButton({.group = group,
                                        .name = name,
                                        .x = place.x,
                                        .y = place.y,
                                        .width = buttonWidth,
                                        .caption = {.text = text},
                                        .iconParams = {.icon = icon, .tint = pColor::black},
                                        .onpress = std::move(onpress)});
}

void addToggle(Group& group, const Toggle& toggle, float y) {
    constexpr float silencedAlpha = 0.3f;
    // Made without a handler, because the handler needs the finished button to change its caption
    // and icon.
    auto& button = addButton(group, toggle.name, {leftColumn, y}, "", toggle.icon);
    const auto showState = [&button, &toggle] {
        button.setText(toggleCaption(toggle.isOn(), toggle.textKey));
        button.icon()->alpha = toggle.isOn() ? 1 : silencedAlpha;
    };
    // `showState` is copied in, since the local one ends with this function; the button that it
    // refers to lives on in the group.
    button.onpress = [&toggle, showState] {
        toggle.setOn(!toggle.isOn());
        showState();
    };
    // Must come before the test for a device, or it would overwrite the caption and the dimmed
    // icon set there.
    showState();
    // Nothing can be heard, so the button says why rather than offer to silence it.
    if (engine::audio().lacksDevice()) {
        button.setText(LOC("options.noSoundDevice"));
        button.icon()->alpha = silencedAlpha;
        button.enabled(false);
    }
}

} // namespace

gameui::WindowOptions optionsWindow() {
    return {.x = centerX, .y = centerY + 12, .width = 0.92f * screenW, .height = 0.86f * screenH};
}

void OptionsView::create() {
    dim();
    gameui::WindowOptions frame = optionsWindow();
    frame.caption = {.text = ui::upper(LOC("menu.sett"))};
    gameui::Window& window = createWindow(frame);
    Group& content = window.content();

    addToggle(content, toggles[0], rows[0]);
    addToggle(content, toggles[1], rows[1]);
    addButton(content, "language", {rightColumn, rows[0]}, LOC("options.language"), "icon-language",
              [this] { showDialog(questEvent("29", "2")); });
    addButton(content, "contact", {rightColumn, rows[1]}, LOC("options.support"), "icon-mail",
              [this] { gameModelShowView({.view = views::optionsSupport, .isModal = true}); });
    addButton(content, "privacy", {rightColumn, rows[2]}, "Privacy Policy URL", "icon-privacy",
              [] { gameui::openLink(addresses::privacyPolicy()); });

    window.show({.animate = gameui::Animate::popfrom,
                 .time = 500ms,
                 .x = centerX,
                 .y = centerY,
                 .transition = Easing::inQuad});
}

void OptionsView::onAnswer(const ViewAnswer& answer) {
    configurePanels();
    const auto language = chosenLanguage(answer);
    if (!language)
        return;
    // Fetched before the window is dismissed. After that the code works with locals alone, and
    // `language` points into a constant table, so it stays valid.
    const ScreenHandle opener = parentView();
    dismiss();
    GameModel::instance().changeLanguage(*language);
    // Comes after the change, so that the labels are read in the new language.
    if (opener)
        opener->updateButtonsLocales();
}

} // namespace orbivane::options
