/*
 * Lays out the main menu and passes what the player presses to its model, which decides what
 * opens. Creation makes the model first, since the buttons ask it what is allowed, then adds the
 * backdrop, the title and the buttons. Visibility is settled in showButtons, which combines
 * whether a window covers the menu with whether the current language has a manual; covering,
 * uncovering and relabelling all end there. The answer of a dialog opened over the menu comes back
 * through onAnswer and goes on to the model.
 */
#include "GameViews/Story/MenuView.hpp"

#include "Engine/Engine.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/Links.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Story/Developer/DeveloperButtons.hpp"
#include "GameViews/Story/Pictures.hpp"
#include "Utils/Support.hpp"

namespace orbivane::story {
namespace {

constexpr float columnX = 980;
constexpr float titleY = 160;
constexpr float titleWidth = 600;
constexpr float firstButtonY = 350;
constexpr float buttonPitch = 118;
constexpr engine::Size buttonSize{540, 104};
constexpr float captionWidth = 340;
constexpr float cornerInset = 70;
constexpr engine::Size privacySize{760, 44};

// On Android the button writes to support; elsewhere it is a picture that opens the social page.
// Neither is given a place here: the caller positions and hides both kinds alike.
ui::Button& addSupportButton(Group& group) {
    if (platform_android())
        return gameui::createRoundButton(
            {.group = group,
             .name = "support",
             .iconParams = {.icon = "icon-mail", .tint = pColor::black},
             .sound = sounds::interface::closeTap,
             .onpress = [] { writeToSupport(); }});
    return ui::createButton({.group = group,
                             .name = "support",
                             .width = 112,
                             .height = 112,
                             .image_default = ui::interfaceImage("mainmenu-logo"),
                             .over_scale = {0.95f, 0.95f},
                             .onpress = [] { gameui::openLink(addresses::socialPage()); }});
}

} // namespace

void MenuView::create() {
    _model = &makeModel<MenuViewModel>();
    addMenuBackdrop(*this);
    _title = &ui::createImageRect({.group = this,
                                   .image = ui::interfaceImage("mainmenu-title"),
                                   .x = columnX,
                                   .y = titleY,
                                   .width = titleWidth});
    addBigButtons();
    addCornerButtons();
    // With a game to resume there is no note and its pointer stays null, so showButtons and
    // labelButtons test it before use.
    if (!_model->canResume())
        addPrivacyButton();
    // This must follow the creation of the title and the big buttons, which labelButtons and
    // showButtons use without a null check.
    labelButtons();
    if (GLOBALS().debugMode)
        addDeveloperButtons(*this);
}

void MenuView::addBigButtons() {
    float y = firstButtonY;
    // Each call takes the current y and moves it on for the next button, so the order of the calls
    // below is the order on the screen: 350, 468 and 586.
    const auto addButton = [this, &y](const char* buttonName, Callback onpress) {
        return &ui::createButton({.group = this,
                                  .name = buttonName,
                                  .x = columnX,
                                  .y = std::exchange(y, y + buttonPitch),
                                  .width = buttonSize.width,
                                  .height = buttonSize.height,
                                  .image_default = ui::buttonImage("btn-menu"),
                                  .image_over = ui::buttonImage("btn-menu-p"),
                                  .caption = {.size = 42,
                                              .color = pColor::black,
                                              .font = pFont::button,
                                              .maxWidth = captionWidth},
                                  .offset = {0, -5},
                                  .over_pos = {0, 7},
                                  .onpress = std::move(onpress)});
    };
    _startBtn = addButton("newGame", [this] { _model->newGame(); });
    _resumeBtn = addButton("resume", [this] { _model->resume(); });
    _manualBtn = addButton("manual", [this] { _model->showManual(); });
    // Without a saved game the button is disabled, not hidden, so the column keeps its shape.
    _resumeBtn->enabled(_model->canResume());
}

void MenuView::addCornerButtons() {
    auto& gear = gameui::createRoundButton({.group = this,
                                            .name = "options",
                                            .iconParams = {.icon = "icon-settings"},
                                            .sound = sounds::interface::closeTap,
                                            .onpress = [this] { _model->showOptions(); }});
    auto& support = addSupportButton(*this);
    _cornerButtons = {&gear, &support};
    // Both buttons keep their distance from the visible edges, not from the content's. With
    // originY() at -40 the gear sits at y = 30 and the support button at screenH - 30.
    gameui::followScreen(*this, [&gear, &support] {
        gear.moveTo({originX() + cornerInset, originY() + cornerInset});
        support.moveTo({originX() + cornerInset, screenH - originY() - cornerInset});
    });
}

void MenuView::setCovered(bool isCovered) {
    Scene::setCovered(isCovered);
    // The flag is kept because labelButtons also ends in showButtons: a change of language under
    // an open window must not bring the buttons back.
    _isCovered = isCovered;
    showButtons();
}

void MenuView::showButtons() {
    for (ui::Button* button :
         {_startBtn, _resumeBtn, _privacyButton, _cornerButtons[0], _cornerButtons[1]})
        if (button)
            button->isVisible = !_isCovered;
    _manualBtn->isVisible = !_isCovered && _model->hasManual();
    _title->isVisible = !_isCovered;
}

void MenuView::addPrivacyButton() {
    _privacyButton = &ui::createButton(
        {.group = this,
         .name = "privacyNote",
         .x = centerX,
         .width = privacySize.width,
         .height = privacySize.height,
         .caption = {.size = 18, .maxWidth = privacySize.width, .shadow = ui::Shadow()},
         .onpress = [] { gameui::openLink(addresses::privacyPolicy()); }});
    // Half of the height of 44 puts the centre 22 above the visible bottom, so the note's lower
    // edge lies on it.
    gameui::followScreen(
        *this, [this] { _privacyButton->y = screenH - originY() - privacySize.height / 2; });
}

void MenuView::labelButtons() {
    _startBtn->setText(ui::upper(LOC("menu.newGame")));
    _resumeBtn->setText(ui::upper(LOC("menu.resumeGame")));
    _manualBtn->setText(ui::upper(LOC("menu.settings")));
    // A change of language can add or take away the manual, so visibility is worked out again
    // along with the labels.
    showButtons();
    if (_privacyButton)
        _privacyButton->setText(LOC("menu.privacypolicytext"));
}

void MenuView::didShow() {
    playMusic(sounds::music::gameMusic_1);
}

void MenuView::onAnswer(const ViewAnswer& answer) {
    // Answers from other views are ignored, and one that reactToDialog has dealt with goes no
    // further. A dialog that brings no transition data still gets the panels configured, but the
    // model hears nothing.
    if (answer.fromView != views::dialog || reactToDialog(answer))
        return;
    configurePanels();
    if (answer.transitionData)
        _model->answerGiven(*answer.transitionData);
}

void MenuView::updateButtonsLocales() {
    labelButtons();
    _model->showOptions();
}

bool MenuView::sceneManualOnPressClose() {
    if (platform_android())
        engine::Engine::current().requestExit();
    return platform_android();
}

} // namespace orbivane::story
