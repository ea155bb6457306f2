/// The two halves of the dialog window: what is asked above, and what may be answered below.
#pragma once

#include "GameViews/Story/DialogViewModel.hpp"
#include "Utils/ui/Button.hpp"

namespace orbivane::story {

class QuestionPanel : public Group {
public:
    explicit QuestionPanel(std::string dialogId);

    void updateWithQuestion(const ShownSpeech& question);

private:
    std::string _dialogId;
};

class AnswerPanel : public Group {
public:
    using OnChoice = std::function<void(const BaseSpeech&)>;

    /// `answerScale` shrinks the buttons and their spacing.
    AnswerPanel(float answerScale, OnChoice onChoice);

    /// Rebuilds the panel and fades it in, a little later when there is a question to read first.
    void updateWithAnswers(const std::vector<ShownSpeech>& answers, bool questionHasTitle);
    /// No answer can be chosen until the next ones have faded in.
    void lock() { setLocked(true); }
    /// The next answers stand faded for `pause` longer than usual, and take no tap until then.
    void holdNextAnswers(Millis pause);

private:
    void addList(const std::vector<ShownSpeech>& answers);
    void addReply(const ShownSpeech& reply);
    void addArrow(const ShownSpeech& reply);
    Callback chooser(const ShownSpeech& answer);
    void setLocked(bool isLocked);

    float _answerScale;
    OnChoice _onChoice;
    std::vector<ui::Button*> _buttons;
    bool _isLocked = false;
    Millis _heldFor = {};
};

} // namespace orbivane::story
