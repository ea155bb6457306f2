/*
 * Picks one answer in the dialog on top and presses it. A second dialog model lists the answers
 * and whether they are open; each is given a merit from what its results would do, and the dice
 * choose among those of the highest merit. The ore site goes its own way, by the count of digs in
 * the log book. A retreat is booked as a lost battle.
 */
#include "drive/campaign/Answers.hpp"

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameViews/Story/DialogViewModel.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

// Conversations, as "dialog/conversation"
constexpr std::string_view retreatQuestion = "0/12";
constexpr std::string_view defeatNotice = "0/16";
constexpr std::string_view oreSite = "24/1";

constexpr std::size_t answersInSight = 3;

/// Routine questions, and the key of the answer that is always given.
constexpr std::pair<std::string_view, std::string_view> habits[] = {
    {"0/5", "runnerReturnToShip"},
    {"0/6", "runnerReturnToShip"},
    {"0/15", "runnerReturnToShip"},
    {retreatQuestion, "battleFinishDeviation"},
    {"8/1", "finish"},
    {"30/1", "cancelRate"},
    {"31/5", "robberFinishDeviation"},
    {"33/4", "battleFreezeFinishSuccess"},
    {"33/5", "battleFreezeFinishDeviation"},
};

/// From the worst up.
enum class Merit { closed, fatal, detour, givesDroidAway, declines, fine, habit };

// Empty when no dialog is on top, so that a comparison with a known conversation simply fails.
std::string conversationOnTop() {
    const gameui::Screen* top = gameui::topScreen();
    if (!top || top->viewName() != views::dialog)
        return {};
    const story::DialogViewModel dialog(top->params().gameEvent);
    return dialog.dialogId() + "/" + dialog.conversationId();
}

bool leadsTo(const BaseSpeech& answer, std::string_view key) {
    return std::ranges::any_of(answer.results().items("transitions"),
                               [key](const SpeechItem& item) { return item.data().has(key); });
}

// Matches a part of the key, so that "Deviation" finds "battleFinishDeviation", where `leadsTo`
// wants the whole key.
bool hasKeyLike(const BaseSpeech& answer, std::string_view part) {
    for (const SpeechItem& item : answer.results().items("transitions"))
        for (const auto& [key, value] : item.data().items())
            if (std::string_view(key).find(part) != std::string_view::npos)
                return true;
    return false;
}

/// The stores are seen to by the player's own rounds, not from a dialog.
bool isDetour(const BaseSpeech& answer) {
    const auto opensScreen = [](const SpeechItem& item) {
        return item.name() == "shop" || item.name() == "ship" || item.name() == "asteroid";
    };
    return std::ranges::any_of(answer.results().items("transitions"), opensScreen) ||
           hasKeyLike(answer, "ToConverter");
}

// The first rule that fits decides, so their order matters. Habits come before the search for
// "Deviation": the habitual answer to the retreat question leads to "battleFinishDeviation" and
// would otherwise count as declining.
Merit meritOf(const story::ShownSpeech& shown, std::string_view conversation) {
    const BaseSpeech& answer = *shown.speech;
    if (!shown.isEnabled)
        return Merit::closed;
    for (const auto& [question, key] : habits)
        if (question == conversation && leadsTo(answer, key))
            return Merit::habit;
    if (hasKeyLike(answer, "Died"))
        return Merit::fatal;
    if (isDetour(answer))
        return Merit::detour;
    const auto takesDroid = [](const SpeechItem& item) { return item.value().text() == "-"; };
    if (std::ranges::any_of(answer.results().items("stock"), takesDroid))
        return Merit::givesDroidAway;
    // An answer that finishes the talk is a refusal only if its results hold no "features"; with
    // them it can still be fine.
    const bool costsNothing = !answer.results().has("features");
    if (hasKeyLike(answer, "Deviation") || (costsNothing && leadsTo(answer, "finish")))
        return Merit::declines;
    return Merit::fine;
}

/// The first load of each system is dug by hand, and Frank digs the rest.
std::size_t chooseDig(Player& player, const std::vector<story::ShownSpeech>& answers) {
    constexpr std::size_t byHand = 0;
    constexpr std::size_t byFrank = 1;
    constexpr std::size_t leave = 2;
    // Counting comes first, so the dig at hand is included: the first in a system gives 1 and is
    // dug by hand if that is open, the second gives 2 and goes to Frank if his answer is open. The
    // list must hold at least two answers, which `answerDialog` sees to.
    player.log.countDig();
    if (player.log.digsInSystem() > 1 && answers[byFrank].isEnabled)
        return byFrank;
    return answers[byHand].isEnabled ? byHand : leave;
}

std::size_t choose(Player& player, const std::vector<story::ShownSpeech>& answers,
                   std::string_view conversation) {
    if (conversation == oreSite)
        return chooseDig(player, answers);
    std::map<Merit, std::vector<std::size_t>> byMerit;
    for (std::size_t index = 0; index < answers.size(); ++index)
        byMerit[meritOf(answers[index], conversation)].push_back(index);
    // The map is sorted by merit, so its last entry holds the best answers there are. With merits
    // fatal, fine and fine, the dice choose between indexes 1 and 2.
    return player.session.dice().pick(byMerit.rbegin()->second);
}

/// The next answer peeps in at the edge of the list, but too little of it to be pressed.
void scrollAnswers(Player& player) {
    constexpr engine::Vec2 twoAnswersUp{0, -200};
    if (const auto first = player.session.lookFor("answer*", 1, 2s))
        player.session.drag(first->point, first->point + twoAnswersUp);
}

} // namespace

void answerDialog(Player& player) {
    // Read before the press, which may put another screen on top.
    const std::string conversation = conversationOnTop();
    // A second model of the same dialog tells which answers are open, and is asked for no more.
    story::DialogViewModel dialog(gameui::topScreen()->params().gameEvent);
    std::vector<story::ShownSpeech> answers;
    dialog.dialogViewModelUpdateConversation = [&answers](const story::ShownConversation& shown) {
        answers = shown.answers;
    };
    dialog.startConversation();

    // Controls count from 1, so index 3 becomes "answer4", which is out of reach until the list is
    // scrolled. With one answer or none there is nothing to choose, and 0 stands for "next".
    const std::size_t number = answers.size() > 1 ? choose(player, answers, conversation) + 1 : 0;
    const std::string control = number > 0 ? fmt::format("answer{}", number) : "next";
    player.note(fmt::format("dialog {}: {}", conversation, control));
    if (number > answersInSight)
        scrollAnswers(player);
    player.press(control);
    if (conversation == retreatQuestion)
        player.noteBattle(false);
}

bool isDefeatShown() {
    return conversationOnTop() == defeatNotice;
}

} // namespace orbivane::drive::campaign
