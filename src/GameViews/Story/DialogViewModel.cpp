/// How a dialog moves from conversation to conversation, and how it ends.
#include "GameViews/Story/DialogViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>

namespace orbivane::story {
namespace {

namespace lists = ResourceTypes::stock;

/// Notices, menus and encounters that can be repeated: closing one finishes no quest.
constexpr double routineDialogs[] = {0, 1, 2, 3, 24, 27, 28, 29, 30, 31, 32, 33, 34, 42, 43, 50};

// Null stands for both no ship and an empty list, so callers can use it as a test as well as a
// source.
std::shared_ptr<GameObject> firstInHold(ResourceType list) {
    const auto ship = GameModel::instance().getShip();
    if (!ship || ship->stock().objects(list).empty())
        return nullptr;
    return ship->stock().objects(list).front();
}

ShowRequest converterRequest(std::shared_ptr<GameObject> object = {}) {
    return {.view = views::shipInside,
            .data = {.object = std::move(object), .selectedShipDetail = views::converter}};
}

// Dialog 24 is among the routine ones, so finishing it adds nothing to the hero's finished quests.
ShowRequest asteroidRequest() {
    const auto landing = GameEvent::create(
        EventType::quest, Record::map({{"dialogId", "24"},
                                       {"params", Record::map({{"asteroid", true}})},
                                       {"didEndLanding", "yes"}}));
    return {.view = views::shuttleLanding,
            .data = {.gameEvent = landing, .showLandAnimation = true}};
}

/// The dialog opens a few screens itself; all else is for its opener to decide.
ShowRequest requestFor(TransitionData transition) {
    using enum TransitionKind;
    if (transition.kind == ship &&
        transition.data["selectedShipDetail"]["objectView"].text() == "ConverterView")
        return converterRequest();
    // With no workers in the hold the transition falls through and goes to the opener like any
    // other.
    if (transition.kind == asteroid && firstInHold(lists::workers))
        return asteroidRequest();
    if (transition.kind == custom && transition.has("resourcesReturnToShipAndToConverter"))
        return converterRequest(firstInHold(lists::containers));
    return {.transitionData = std::move(transition)};
}

/// A bare arrow without results, which therefore closes the window.
const BaseSpeech& wayOut() {
    // Static because the shown speech keeps only a pointer to it, which is followed later, when
    // the arrow is tapped.
    static const BaseSpeech speech{Record()};
    return speech;
}

} // namespace

// The event must be initialised before the other two, since dialogId() reads it for both. Members
// are initialised in the order of their declaration, so that order matters.
DialogViewModel::DialogViewModel(std::shared_ptr<GameEvent> quest)
    : _gameEvent(quest ? std::move(quest) : GameEvent::create(EventType::quest)),
      _dialog(GameModel::instance().objects.getDialogById(dialogId())),
      _locale(loadDialogsLocales(dialogId())) {}

std::string DialogViewModel::dialogId() const {
    return _gameEvent->data()["dialogId"].toText().value_or("");
}

// The position lives in the event, not in this model: an event that already carries an id opens
// there, and one without starts at "1".
std::string DialogViewModel::conversationId() const {
    return _gameEvent->data()["conversationId"].toText().value_or("1");
}

// The result changes as the dialog moves on, so it holds for the current conversation only.
bool DialogViewModel::isLanguageList() const {
    return dialogId() == "29" && conversationId() == "2";
}

void DialogViewModel::startConversation() {
    // Both a dialog that was not found and an id it does not have end in closing.
    const auto* conversation = _dialog ? _dialog->conversationAtIndex(conversationId()) : nullptr;
    if (!conversation)
        return close();
    // The question comes first: an answer's condition may need a number that it quotes.
    const ShownConversation next{.question = shown(conversation->question()),
                                 .answers = shownAnswers(*conversation)};
    callIfSet(dialogViewModelUpdateConversation, next);
}

ShownSpeech DialogViewModel::shown(const BaseSpeech& speech) {
    ShownSpeech result{.speech = &speech};
    // An empty title leaves the text unset, which the panels tell apart from a text: a question
    // with only an image is drawn as a picture.
    if (!speech.title().text.empty())
        result.text = localizedString(speech.title().text);
    if (speech.hasImage())
        result.image = speech.image().fileName;
    return result;
}

std::vector<ShownSpeech> DialogViewModel::shownAnswers(const BaseConversation& conversation) {
    // A single answer is a reply to be tapped through, so its conditions are not checked.
    if (conversation.answers().size() == 1)
        return {shown(conversation.answers().front())};

    std::vector<ShownSpeech> answers;
    for (const BaseSpeech& answer : conversation.answers()) {
        // Checked before the answer's own text is built, so a placeholder in its condition can
        // rely only on numbers quoted by the question or by earlier answers. An untitled answer is
        // never enabled, but it keeps its place in the list.
        const bool isEnabled = !answer.title().text.empty() && allowedConditionsForAnswer(answer);
        answers.push_back(shown(answer));
        answers.back().isEnabled = isEnabled;
    }
    // Also true when there are no answers at all. If even one can be chosen, the refused ones stay
    // in the list, disabled.
    if (std::ranges::none_of(answers, &ShownSpeech::isEnabled))
        return {shown(wayOut())};
    return answers;
}

void DialogViewModel::checkResultsForAnswer(const BaseSpeech& answer) {
    if (_isClosed)
        return;
    // Cleared for each answer and set by followTransition. If it is still false after the results
    // are applied, the answer led nowhere and the dialog ends.
    _didMoveOn = false;
    checkResults(answer.results());
    if (!_didMoveOn)
        close();
}

void DialogViewModel::followTransition(const SpeechItem& item) {
    // One answer can reach this more than once, through several condition branches. After one of
    // them has left the dialog, the rest do nothing.
    if (_isClosed)
        return;
    _didMoveOn = true;
    auto transition = TransitionData::named(item.name(), item.data());
    if (transition.kind != TransitionKind::conversation)
        return leave(requestFor(std::move(transition)));
    // Conversation ids are text, so a numeric value is written out by numberText before it is used
    // as one.
    const auto drawn = item.value().parse();
    goToConversation(drawn ? numberText(drawn->number) : item.value().text());
}

void DialogViewModel::goToConversation(const std::string& id) {
    // Must come before the update, which overwrites the current id. Going from "1" to "4" puts "1"
    // in the history and "4" in the event.
    _history.push_back(conversationId());
    GameModel::instance().events.updateEventWithParams(*_gameEvent,
                                                       Record::map({{"conversationId", id}}));
    startConversation();
}

void DialogViewModel::testUpdateWithConversationId() {
    if (_history.empty())
        return close();
    // Written straight into the event without adding to the history, so repeated steps lead back
    // to the start and then close. Only the position goes back: what the answers changed in the
    // game stays changed.
    _gameEvent->data().set("conversationId", _history.back());
    _history.pop_back();
    startConversation();
}

void DialogViewModel::leave(ShowRequest request) {
    // The flag is set and tested in one step, so only the first request to leave shows a view.
    if (!std::exchange(_isClosed, true))
        gameModelShowView(std::move(request));
}

void DialogViewModel::finishView() {
    GameModel& model = GameModel::instance();
    const auto number = engine::parseNumber(dialogId());
    // An id that is not a number cannot be in the list, so such a dialog counts as a quest.
    const bool isRoutine = number && std::ranges::count(routineDialogs, *number) > 0;
    if (!isRoutine && model.hero()) {
        model.hero()->incCurrentValueForOption(1, missions::finishedQuests);
        model.saveShip();
    }
    // Outside the condition above, so the event is finished for routine dialogs and without a hero
    // too.
    _gameEvent->finish();
}

} // namespace orbivane::story
