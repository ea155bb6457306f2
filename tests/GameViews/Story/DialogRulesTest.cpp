/*
 * Checks how a dialog decides which answers are enabled, what a chosen answer does to the game and
 * where it leads. Small helpers write conditions and results as JSON, and the fixture feeds them
 * to a view model whose requests and shown conversation it records. Opening a dialog discards the
 * requests of the one before, so checks speak of the latest dialog. Values that must last are read
 * again after a restart or straight from the save.
 */
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "GameViews/Story/DialogViewModel.hpp"
#include "support/game/TestGame.hpp"

#include <fmt/format.h>

namespace orbivane::story {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace lists = ResourceTypes::stock;
namespace traits = ResourceTypes::characters;

/// One category of a group, with one item for each "key", value pair.
std::string group(const std::string& category,
                  std::initializer_list<std::pair<const char*, Record>> items) {
    // A map is taken as the whole "data", and anything else is wrapped: food with 30 becomes
    // {"key": "food", "data": {"value": 30}}. The outer braces are left out of the result, so that
    // callers can join several groups with commas.
    Record list = Record::list();
    for (const auto& [key, value] : items)
        list.push(Record::map(
            {{"key", key}, {"data", value.isMap() ? value : Record::map({{"value", value}})}}));
    return '"' + category + "\": " + list.toJson();
}

Record json(const std::string& text) {
    return Record::parse(text).value();
}

// A transition marked by a flag alone; tests recognise the chosen one by looking for that flag in
// the request.
std::string leave(const char* flag) {
    return group("transitions", {{"custom", Record::map({{flag, true}})}});
}

// Three conversations without a usable choice: no answers at all, answers that lead nowhere, and
// an answer whose empty conditions are never met.
const Record brokenDialog = json(R"({"conversations": [
    {"id": 1, "questions": [{}], "answers": []},
    {"id": 2, "questions": [{}], "answers": [{"titleData": {"key": ""}}, {}]},
    {"id": 3, "questions": [{}], "answers": [{"conditions": {}}]}]})");

class DialogRules : public GameTest {
protected:
    // Options passed in replace the default ones as a whole, the broken dialog included. A dialog
    // is opened at once, so `allows` can be used from the first line of a test.
    explicit DialogRules(TestGameOptions chosen = {.dataFiles = {{"Dialogs/Dialog_90",
                                                                  brokenDialog}}})
        : GameTest(std::move(chosen)) {
        open("3", "1");
    }

    void open(const char* dialogId, const char* conversationId) {
        play(questEvent(dialogId, conversationId));
    }
    void play(std::shared_ptr<GameEvent> event) {
        requests.clear();
        quest = std::move(event);
        // The callbacks must be in place before `startConversation`, which already reports the
        // first conversation and may ask for a view. The old dialog is dropped here, and anything
        // pointing into it goes with it.
        dialog = std::make_unique<DialogViewModel>(quest);
        dialog->navigate = [this](ShowRequest request) { requests.push_back(std::move(request)); };
        dialog->dialogViewModelUpdateConversation = [this](const auto& next) { shown = next; };
        dialog->startConversation();
    }

    bool allows(const std::string& answer) {
        return dialog->allowedConditionsForAnswer(BaseSpeech(json("{" + answer + "}")));
    }
    /// Chooses an answer with these results, in a dialog of its own.
    void apply(const std::string& results) {
        // A new dialog clears the recorded requests, so a test can apply several results in turn
        // and look at `requests` after each.
        open("3", "1");
        dialog->checkResultsForAnswer(BaseSpeech(json(R"({"results": {)" + results + "}}")));
    }
    // Counts from 1, as a player would: choose(2) takes the answer at index 1.
    void choose(int number) { dialog->checkResultsForAnswer(*shown.answers.at(number - 1).speech); }
    // Exactly one request that names no view and carries no transition, which means that the
    // window closes and nothing follows.
    bool closedWithNothing() const {
        return requests.size() == 1 && requests[0].view.empty() && !requests[0].transitionData;
    }

    std::shared_ptr<GameEvent> quest;
    std::unique_ptr<DialogViewModel> dialog;
    ShownConversation shown;
    std::vector<ShowRequest> requests;
};

TEST_F(DialogRules, ConditionsEnableAnswers) {
    setAmount(features::food, 30);
    hero().setCurrentValueForOption(4, traits::smart);
    // With 30 in stock, a condition of 30 is met and one of 31 is not: the value asked for is a
    // minimum.
    const std::string yes = group("features", {{"food", 30}});
    const std::string no = group("features", {{"food", 31}});
    const auto all = [](const std::string& items) { return R"("conditions": {)" + items + "}"; };
    const auto any = [](const std::string& items) { return R"("conditionsOR": {)" + items + "}"; };

    // An answer without any block is enabled, but an empty block alone is never met. Beside a met
    // "conditionsOR" the empty "conditions" does no harm, while one that fails still forbids the
    // answer. Within "conditionsOR" one met item is enough: food fails at 31, armor passes at 1.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {all(yes), true},
        {all(no), false},
        {all(""), false},
        {any(""), false},
        {all("") + "," + any(yes), true},
        {all(no) + "," + any(yes), false},
        {all(yes) + "," + any(no), false},
        {any(group("features", {{"food", 31}, {"armor", 1}})), true},
        {all(group("characters", {{"smart", 4}})), true},
        {all(group("characters", {{"smart", 5}})), false},
        {all(group("stock", {{"soldiers", 3}})), true},
        {all(group("stock", {{"soldiers", 9}})), false},
        {all(group("features", {{"freeze", 0}})), false},
        {all(group("features", {{"metals", "@shipDiagnostic"}})), false},
    };
    for (const auto& [answer, isEnabled] : cases)
        EXPECT_EQ(allows(answer), isEnabled) << answer;

    // In this mode even an answer whose condition fails is enabled.
    GLOBALS().videoMode = true;
    EXPECT_TRUE(allows(all(no)));
}

TEST_F(DialogRules, ResultsAreAppliedAnnouncedTogetherAndSaved) {
    setAmount(features::metals, 20);
    const double hull = stock().currentValue(features::armor);
    const double life = hero().currentValue(features::life);
    apply(group("features", {{"metals", -50}, {"armor", -3}, {"life", -2}}) + "," +
          group("characters", {{"good", 2}}) + "," + group("stock", {{"soldiers", "9"}}) + "," +
          group("elements", {{"egg", 1}}));

    ASSERT_EQ(announced.resourceResults.size(), 1u);
    // A loss stops at zero: of the 50 metals asked for only 20 are there, so -20 is announced. The
    // trait comes first although the features were written first, and the new soldier and the
    // element are not part of this announcement.
    EXPECT_THAT(announced.resourceResults[0].resources,
                ElementsAre(Resource(traits::good, 2), Resource(features::metals, -20),
                            Resource(features::armor, -3), Resource(features::life, -2)));

    // The dialog goes before the game that it works on. The checks that follow read the relaunched
    // game, so they prove that the results were saved.
    dialog.reset();
    kill();
    launch();
    open("3", "1");
    EXPECT_EQ(amount(features::metals), 0);
    EXPECT_EQ(stock().currentValue(features::armor), hull - 3);
    EXPECT_EQ(hero().currentValue(features::life), life - 2);
    EXPECT_EQ(hero().currentValue(traits::good), 2);
    EXPECT_TRUE(allows(R"("conditions": {)" +
                       group("stock", {{"soldiers", 9}, {"elements", "egg"}}) + "}"));

    // A "characters" group without items clears the traits, here from 2 to 0, and does so without
    // an announcement.
    apply(group("characters", {}));
    EXPECT_EQ(hero().currentValue(traits::good), 0);
    EXPECT_THAT(announced.resourceResults, IsEmpty());
}

TEST_F(DialogRules, UpgradesRaiseMaxima) {
    // The values are noted beforehand, because the checks compare the growth and not the totals.
    const double life = hero().maxValue(features::life);
    const double generate = ship().jumper().currentValue(features::generate);
    const double cap = model().mainResourceCap(features::metals);
    const auto ofModule = [](const char* module) {
        return Record::map(
            {{"updateModule",
              Record::map({{"moduleType", module}, {"incLevel", 3}, {"incValue", 1}})}});
    };
    // One upgrade of the hero himself and three of ship modules. Two levels add 16 to the greatest
    // life, and the jumper gains 1.
    apply(group("features", {{"life", json(R"({"update": {"incLevel": 2}})")},
                             {"generate", ofModule("jumper")},
                             {"metals", ofModule("stock")},
                             {"armor", ofModule("hangar")}}));

    EXPECT_EQ(hero().maxValue(features::life), life + 16);
    EXPECT_EQ(ship().jumper().currentValue(features::generate), generate + 1);
    const double metalsGain = model().mainResourceCap(features::metals) - cap;
    // Four upgrades were applied but three are announced: the one for armor in the hangar brings
    // no message.
    EXPECT_GT(metalsGain, 0);
    // Each says what grew and by how much, as the ship window then shows it.
    ASSERT_EQ(announced.battleResults.size(), 3u);
    EXPECT_EQ(announced.battleResults[0].title,
              LOC("main.upgradeGrew", LOC("features.life") + " +16"));
    EXPECT_THAT(announced.battleResults[1].title, testing::EndsWith(" +1"));
    EXPECT_EQ(announced.battleResults[2].title,
              LOC("main.upgradeGrew", LOC("upgrade.stock.metals") + " +" + numberText(metalsGain)));
}

TEST_F(DialogRules, OnlyBranchesCountAndOnlyTheFirstOfThemCloses) {
    const auto branch = [](int food, const std::string& ifTrue, const std::string& ifFalse) {
        // Doubled braces are plain ones to the formatter, so {{{}}} puts the inserted results
        // inside a pair of braces.
        return fmt::format(R"({{"key": "food", "data": {{"value": {}}},
                               "results": {{"true": {{{}}}, "false": {{{}}}}}}})",
                           food, ifTrue, ifFalse);
    };
    setAmount(features::food, 10);
    // With 10 food the first branch asks for 11, fails and leads to "poor". The second asks for 1
    // and would lead to "second", but the dialog has been closed by then. The results beside the
    // branches are not applied, so the food stays at 10 and "sibling" is never requested.
    apply(R"("conditions": {"features": [)" + branch(11, leave("rich"), leave("poor")) + "," +
          branch(1, leave("second"), "") + "]}," + group("features", {{"food", -5}}) + "," +
          leave("sibling"));

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].transitionData->has("poor"));
    EXPECT_EQ(amount(features::food), 10);
}

TEST_F(DialogRules, BodgeRepairsTheWholeHullForWhatMetalsThereAre) {
    const double whole = stock().maxValue(features::armor);
    // Thirty points are missing from the hull, which is quoted as 30 metals. With none in stock
    // the price is still shown, but the answer is disabled.
    stock().setCurrentValueForOption(whole - 30, features::armor);
    setAmount(features::metals, 0);
    open("28", "1");
    EXPECT_EQ(shown.answers[0].text, "Patch it. (30 metals)");
    EXPECT_FALSE(shown.answers[0].isEnabled);

    setAmount(features::metals, 15);
    // This runs in dialog 3, which quotes no price, so the placeholders have no amount to stand
    // for and nothing is changed or announced.
    apply(group("features", {{"metals", "@shipDiagnostic"}, {"armor", "@autorunner"}}));
    EXPECT_THAT(announced.resourceResults, IsEmpty()) << "no price was quoted";

    open("28", "1");
    // With 15 metals for 30 missing points the price drops to what is there, and the repair is
    // still complete.
    EXPECT_EQ(shown.answers[0].text, "Patch it. (15 metals)");
    choose(1);
    EXPECT_EQ(amount(features::metals), 0);
    EXPECT_EQ(stock().currentValue(features::armor), whole);
}

TEST_F(DialogRules, FootnoteComesAboardInACapsuleThatThawsAsHimself) {
    setAmount(features::energy, 40);
    open("9", "1");
    // Kept before the choice is made, because a further conversation would replace the one shown.
    const std::string introduction = shown.question.text.value_or("");
    choose(1);
    const auto capsules = stock().objectsAs<GameFreezed>(lists::freezed);
    ASSERT_EQ(capsules.size(), 1u);
    // The test does not fix which gray it is. It reads the id from the capsule and expects the
    // introduction to have used the name that belongs to it.
    const Record& grey = capsules[0]->resultCapacity()["gray"].elements().at(0);
    const std::string name = LOC("gray_" + grey["id"].textOr("") + "_name");
    EXPECT_THAT(introduction, testing::HasSubstr("I am " + name + "."));
}

TEST_F(DialogRules, TextsQuoteOneKindOfPlaceholder) {
    // A key without a text stands for itself.
    const auto filled = [this](const char* text) {
        // The text passed in is no known key, so it comes back as its own translation with the
        // placeholders filled. The problem noted for the missing key is expected and is taken
        // away.
        std::string result = dialog->localizedString(text);
        takeProblems();
        return result;
    };
    // 5999 seconds give 99 whole minutes, and from 6000 on whole hours are given, here 1. Both
    // places of the first placeholder are filled, while the other kind stays as written.
    for (const auto& [seconds, text] :
         {std::pair(5999, "99 @shipDiagnostic 99"), std::pair(6000, "1 @shipDiagnostic 1")}) {
        hero().setCurrentValueForOption(seconds, features::insurance);
        open("3", "1");
        EXPECT_EQ(filled("@insurance @shipDiagnostic @insurance"), text);
    }
    EXPECT_EQ(filled("@containerFullness"), "0%") << "without a droid";

    // Ten of 30 is 33.3 percent and is rounded up to 34. A capacity of zero gives 0% and not a
    // division by zero.
    for (const auto& [capacity, text] : {std::pair(30, "34%"), std::pair(0, "0%")}) {
        open("3", "1");
        // The droid belongs to the quest, and opening a dialog makes a new quest, so it has to be
        // set after `open` in each round.
        quest->droid = stock().objectsAs<GameUnitDroidWorker>(lists::workers).at(0);
        quest->droid->containerStandart()->setCurrentValueForOption(capacity, features::capacity);
        quest->droid->containerStandart()->setCurrentValueForOption(10, features::fullness);
        EXPECT_EQ(filled("@containerFullness"), text);
    }
}

TEST_F(DialogRules, TheConversationReachedIsSaved) {
    // The event is added to the model here, unlike in `open`, because the check below looks for it
    // in the saved list of events.
    play(model().events.addEvent(questEvent("3", "1")));
    choose(2);
    EXPECT_THAT(requests, IsEmpty());
    // The second answer leads on to conversation 4 within the same window, so no view is asked for
    // and the event alone records the move.
    EXPECT_EQ(readSave("Events")["events"].elements().back()["conversationId"].text(), "4");

    // The first call leads from conversation 4 back to 1, and the next one closes the window.
    dialog->testUpdateWithConversationId();
    EXPECT_EQ(dialog->conversationId(), "1");
    dialog->testUpdateWithConversationId();
    EXPECT_TRUE(closedWithNothing());
}

TEST_F(DialogRules, OneOfSeveralTransitionsIsDrawn) {
    // Scripted draws make the outcome repeatable. The transition drawn is the conversation and not
    // the shop, as the lack of requests shows, and one id is then taken from "2,5".
    engine::random().script({1, 1});
    apply(group("transitions", {{"shop", Record::map()}, {"conversation", "2,5"}}));
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(dialog->conversationId(), testing::AnyOf("2", "5"));
}

TEST_F(DialogRules, OpensTheConverterAndTheAsteroidItself) {
    // The view named in the data arrives as the name that the screens use. Without such data, the
    // request carries just the kind of transition.
    apply(group("transitions",
                {{"ship", json(R"({"selectedShipDetail": {"objectView": "ConverterView"}})")}}));
    EXPECT_EQ(requests.at(0).data.selectedShipDetail, views::converter);
    apply(group("transitions", {{"ship", Record::map()}}));
    EXPECT_EQ(requests.at(0).transitionData->kind, TransitionKind::ship);

    const auto ore = model().objects.gameUnit({.id = "1", .typeId = "1"}, "containers");
    ore->setCurrentValueForOption(3, features::fullness);
    stock().addObjectForOption(ore, lists::containers);
    apply(leave("resourcesReturnToShipAndToConverter"));
    // The container with ore that was put into the stock is handed on as the very same object, for
    // the converter to open with.
    EXPECT_EQ(requests.at(0).view, views::shipInside);
    EXPECT_EQ(requests[0].data.object, ore);

    apply(group("transitions", {{"asteroid", Record::map()}}));
    EXPECT_EQ(requests.at(0).view, views::shuttleLanding);
    // The landing is requested directly, marked as an asteroid in the parameters of its event, and
    // leaves no transition for the opener to handle.
    EXPECT_TRUE(requests[0].data.gameEvent->params()["asteroid"].isTrue());
    EXPECT_FALSE(requests[0].transitionData);

    // Without workers the dialog does not open the landing itself, but passes the transition back
    // to whoever opened it.
    stock().objects(lists::workers).clear();
    apply(group("transitions", {{"asteroid", Record::map()}}));
    EXPECT_EQ(requests.at(0).transitionData->kind, TransitionKind::asteroid);
}

TEST_F(DialogRules, FaultyDataClosesTheWindowInsteadOfTrappingThePlayer) {
    apply(group("features", {{"food", 1}}));
    EXPECT_TRUE(closedWithNothing()) << "an answer without a transition";
    apply(group("transitions", {{"conversation", "77"}}));
    EXPECT_TRUE(closedWithNothing()) << "an unknown conversation";

    // Whatever is wrong with the conversation, one enabled answer must be offered, and choosing it
    // must close the window. Otherwise the player could not get out.
    for (const char* withoutChoice : {"1", "2", "3"}) {
        open("90", withoutChoice);
        ASSERT_EQ(shown.answers.size(), 1u);
        EXPECT_TRUE(shown.answers[0].isEnabled);
        choose(1);
        EXPECT_TRUE(closedWithNothing()) << withoutChoice;
    }
    takeProblems();
}

TEST_F(DialogRules, OnlyStoryDialogsCountAsFinishedQuests) {
    // The counter is kept from one round to the next, so the order matters: dialog 28 leaves it at
    // 0, then dialog 90 raises it to 1. In the other order the first would already find a 1.
    for (const auto& [dialogId, count] : {std::pair("28", 0), std::pair("90", 1)}) {
        play(model().events.addEvent(questEvent(dialogId, "1")));
        dialog->finishView();
        EXPECT_EQ(hero().currentValue(missions::finishedQuests), count);
        EXPECT_EQ(model().events.activeEvent(), nullptr);
    }
    takeProblems();
}

class DialogWithoutAGame : public DialogRules {
protected:
    // These options replace the defaults, so the broken dialog is not available here. The base
    // still opens dialog 3, which therefore has to work before any game exists.
    DialogWithoutAGame() : DialogRules({.startsGame = false}) {}
};

TEST_F(DialogWithoutAGame, SkipsWhatNeedsOneAndWritesNoSave) {
    const Record progress = json(R"({"galaxy": {"1": {}}})");
    // A save with known contents is written first, so that any writing by the dialog would show as
    // a difference at the end.
    writeSave("UserCircsEvents", progress);
    EXPECT_FALSE(allows(R"("conditions": {)" + group("stock", {{"soldiers", 1}}) + "}"));
    // Even a minimum of zero is not met, because there is no game to ask for the amount.
    EXPECT_FALSE(allows(R"("conditions": {)" + group("features", {{"food", 0}}) + "}"));

    // The food and the traits have nothing to act on and are skipped, yet the transition in the
    // same answer is still carried out, passed to the opener.
    apply(group("features", {{"food", 5}}) + "," + group("characters", {}) + "," +
          group("transitions", {{"asteroid", Record::map()}}));
    EXPECT_EQ(requests.at(0).transitionData->kind, TransitionKind::asteroid);
    dialog->finishView();
    EXPECT_TRUE(model().isNewGame());
    EXPECT_EQ(readSave("UserCircsEvents"), progress);
}

} // namespace
} // namespace orbivane::story
