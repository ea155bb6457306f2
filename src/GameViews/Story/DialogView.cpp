/*
 * Builds the dialog window and passes control between its two panels and the view model. The model
 * hands over a conversation through a callback, the old panels fade out, and both are refilled and
 * faded in. A chosen answer goes back to the model, which then calls back with another
 * conversation or leaves the dialog. The panels hold no story state: which conversation is current
 * is always asked of the model.
 */
#include "GameViews/Story/DialogView.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/Buttons.hpp"

namespace orbivane::story {
namespace {

constexpr float languageListScale = 0.85f;
constexpr Millis questionFadeOut = 300ms;
// Must stay longer than the question's fade, because the panels are refilled when this one ends:
// at 400 ms the question, gone after 300 ms, is out of sight too.
constexpr Millis answersFadeOut = 400ms;
constexpr Millis questionFadeIn = 500ms;
/// Long enough for a finger tapping away at play to stop before an answer can be taken.
constexpr Millis pauseAfterPlay = 1200ms;
/// On the upper panel's corner, where a window's close button stands on its frame.
constexpr Vec2 languageListClose{centerX + 555, centerY - 320};

} // namespace

void DialogView::create() {
    _model = &makeModel<DialogViewModel>(params().gameEvent);
    dim();
    playSound(sounds::interface::dialogStart);
    _questionView = &add<QuestionPanel>(_model->dialogId());
    // The scale is chosen once, from the conversation the dialog opens with. For the language list
    // a button 92 high becomes 78.2.
    _answerView = &add<AnswerPanel>(
        _model->isLanguageList() ? languageListScale : 1,
        [this](const BaseSpeech& answer) { _model->checkResultsForAnswer(answer); });
    // The hold is used up by the first answers shown, so later conversations in the same dialog
    // come without it.
    if (params().interruptsPlay)
        _answerView->holdNextAnswers(pauseAfterPlay);
    if (_model->isLanguageList())
        gameui::createCloseButton(*this, languageListClose, [this] { _model->close(); });
    if (GLOBALS().debugMode)
        addDeveloperAids();

    // Set before the conversation starts, since the model skips a callback that is not set and the
    // window would stay empty.
    _model->dialogViewModelUpdateConversation = [this](const ShownConversation& conversation) {
        showConversation(conversation);
    };
    _model->startConversation();
}

void DialogView::addDeveloperAids() {
    _testText = &ui::createText({.group = this,
                                 .x = 10,
                                 .y = 6,
                                 .size = 20,
                                 .color = pColor::red,
                                 .align = anchors::topLeft});
    gameui::createOvalButton({.group = this,
                              .name = "stepBack",
                              .x = 60,
                              .y = 90,
                              .icon = "arrow_left",
                              .onpress = [this] {
                                  // An answer locks the panel through its own handler, but this
                                  // button bypasses it, so the lock is set here to keep the
                                  // outgoing answers from being chosen.
                                  _answerView->lock();
                                  _model->testUpdateWithConversationId();
                              }});
}

void DialogView::showConversation(const ShownConversation& conversation) {
    if (_testText)
        _testText->setText("id: " + _model->dialogId() + " text: " + _model->conversationId());

    // The conversation is captured by copy: the model's own is a local variable, gone by the time
    // the fade ends.
    const auto replacePanels = [this, conversation] {
        _questionView->updateWithQuestion(conversation.question);
        _questionView->animate({.time = questionFadeIn, .alpha = 1, .easing = Easing::outQuad});
        // The answers panel runs its own fade-in and unlocks itself at the end, so only the
        // question is animated here.
        _answerView->updateWithAnswers(conversation.answers,
                                       conversation.question.text.has_value());
    };
    // A fade left over from the conversation before must not run on against the new one, as when
    // the developer steps back twice in a row.
    _questionView->cancelAnimations();
    _answerView->cancelAnimations();
    _questionView->animate({.time = questionFadeOut, .alpha = 0, .easing = Easing::inQuad});
    _answerView->animate({.time = answersFadeOut,
                          .alpha = 0,
                          .easing = Easing::inQuad,
                          .onComplete = replacePanels});
}

bool DialogView::sceneManualOnPressClose() {
    if (!_model->isLanguageList())
        return false;
    _model->close();
    return true;
}

} // namespace orbivane::story
