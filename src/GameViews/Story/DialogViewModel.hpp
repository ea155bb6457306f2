/// Plays one dialog: decides which answers are open, fills the texts, applies what the player
/// chooses and moves on or hands back.
#pragma once

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "GameModel/ViewModel.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::story {

/// A question or an answer, ready to be drawn.
struct ShownSpeech {
    /// Points into the dialog, and lasts as long as the model.
    const BaseSpeech* speech = nullptr;
    std::optional<std::string> text = {};
    /// The key of its avatar or picture.
    std::optional<std::string> image = {};
    bool isEnabled = true;
};

/// A single answer is the captain's reply, which is always open. There is never none.
struct ShownConversation {
    ShownSpeech question = {};
    std::vector<ShownSpeech> answers = {};
};

class DialogViewModel : public ViewModel {
public:
    explicit DialogViewModel(std::shared_ptr<GameEvent> quest);

    std::function<void(const ShownConversation&)> dialogViewModelUpdateConversation;

    std::string dialogId() const;
    std::string conversationId() const;
    bool isLanguageList() const;

    // Moving through the dialog. Wherever the data leads nowhere, the window closes.

    /// Shows the conversation that the event names.
    void startConversation();
    /// Applies the answer's results and follows its transition.
    void checkResultsForAnswer(const BaseSpeech& answer);
    /// The developer's step back; from the first conversation it closes the window.
    void testUpdateWithConversationId();
    /// Closes the window and hands nothing back.
    void close() { leave({}); }
    /// Counts a story dialog as a finished quest, and finishes the event.
    void finishView() override;

    // Conditions and texts; both remember the placeholders that they meet

    bool allowedConditionsForAnswer(const BaseSpeech& answer);
    std::string localizedString(const std::string& key);

private:
    ShownSpeech shown(const BaseSpeech& speech);
    std::vector<ShownSpeech> shownAnswers(const BaseConversation& conversation);
    void followTransition(const SpeechItem& item);
    void goToConversation(const std::string& id);
    void leave(ShowRequest request);

    // In DialogConditions.cpp
    bool checkConditionResource(const SpeechItem& condition);
    double placeholderValue(std::string_view name) const;

    // In DialogResults.cpp
    void checkResults(const SpeechGroup& results);
    void applyChanges(const SpeechGroup& results);
    /// These answer what is to be announced.
    Resources applyFeature(const SpeechItem& result);
    Resources applyPlaceholder(const std::string& name);

    std::shared_ptr<GameEvent> _gameEvent;
    std::shared_ptr<const BaseDialog> _dialog;
    TextTable _locale;
    /// The number that each placeholder stood for when it was last met.
    std::map<std::string, double, std::less<>> _dialogSpecialResources;
    std::vector<std::string> _history;
    bool _didMoveOn = false;
    bool _isClosed = false;
};

namespace placeholders {
inline constexpr std::string_view insurance = "@insurance";
inline constexpr std::string_view shipDiagnostic = "@shipDiagnostic";
inline constexpr std::string_view containerFullness = "@containerFullness";
inline constexpr std::string_view autorunner = "@autorunner";

/// Whether a condition or result has a placeholder where its amount would be.
inline bool isNamedBy(const SpeechItem& item) {
    return item.value().text().starts_with('@');
}
} // namespace placeholders

} // namespace orbivane::story
