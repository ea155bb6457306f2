/// The window in which every quest, talk and confirmation is played.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Story/DialogPanels.hpp"

namespace orbivane::story {

class DialogView : public gameui::Overlay {
public:
    using Overlay::Overlay;

    /// The back key closes the language list, as its close button does, and no other dialog.
    bool sceneManualOnPressClose() override;

private:
    void create() override;
    void addDeveloperAids();
    void showConversation(const ShownConversation& conversation);

    DialogViewModel* _model = nullptr;
    QuestionPanel* _questionView = nullptr;
    AnswerPanel* _answerView = nullptr;
    ui::Label* _testText = nullptr;
};

} // namespace orbivane::story
