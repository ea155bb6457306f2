/*
 * Plants a made-up dialog in the shipped data and reads what the dialog checks say about it. Small
 * helpers put the JSON together from the inside out: a transition goes into the results of an
 * answer, and answers go into a conversation. The dialog is tied to a landing unless a test names
 * another event type, because the way in decides which ways out make sense. Missing things are
 * excused, so they do not show among the faults.
 */
#include "bake/checks/dialogs/Dialogs.hpp"
#include "support/TestDirectories.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bake {
namespace {

using engine::Record;

/// The faults of the shipped data when a dialog "90" with these conversations is met in a way.
std::vector<std::string> faultsOf(const std::string& conversations,
                                  const std::string& eventType = "landing") {
    Report report;
    // Read once and copied for each call, so that a planted dialog never reaches the next case.
    static const DataFiles shipped =
        readData(Path(testing_support::sourceDirectory()) / "content", report);
    Content content = {.data = shipped, .excuses = {"*"}};
    content.data["Dialogs/Dialog_90"] =
        Record::parse(R"({"conversations": [)" + conversations + "]}").value();
    // Hooks the dialog to an event, so that it has a way in; eventType is the key under which that
    // event is filed.
    Record& entries = content.data["CircsEvents"].edit("galaxy").edit("1").edit("planetSystems");
    entries.edit("1").edit(eventType).edit("999").edit("results").push(
        Record::map({{"eventParams", Record::map({{"t", "quest"}, {"dialogId", "90"}})}}));

    Checker check(content, report);
    checkDialogs(check);
    return report.errors();
}

// Doubled braces are literal ones for fmt, and the single pairs take the arguments. The answers
// come as a list already joined with commas.
std::string talk(int id, const std::string& answers) {
    return fmt::format(R"({{"id": {}, "questions": [{{}}], "answers": [{}]}})", id, answers);
}
// The second argument lands before "results" in the same object, so it has to bring its own
// trailing comma, as guard does.
std::string answer(const std::string& results, const std::string& more = "") {
    return fmt::format(R"({{"titleData": {{"key": "t"}}, {} "results": {{{}}}}})", more, results);
}
std::string leave(const std::string& flag) {
    return fmt::format(R"("transitions": [{{"key": "custom", "data": {{"{}": true}}}}])", flag);
}
// The value may name several conversations with commas, as "1,7" does below.
std::string go(const std::string& id) {
    return fmt::format(R"("transitions": [{{"key": "conversation", "data": {{"value": "{}"}}}}])",
                       id);
}

const std::string takeOff = leave("landReturnToOrbit");
const std::string guard = R"("conditions": {"features": [{"key": "food", "data": {"value": 5}}]},)";

// Conversation 1 leads to 2, which ends with "finish". Met in flight that is fine; met on landing
// it is a fault, blamed on conversations.1 because the path counts from 0 while the dialog's own
// ids start at 1.
TEST(DialogChecks, JudgeAWayOutByTheScreenThatOpensTheDialog) {
    const std::string talks = talk(1, answer(go("2"))) + "," + talk(2, answer(leave("finish")));
    EXPECT_THAT(faultsOf(talks, "fly"), testing::IsEmpty());
    EXPECT_THAT(faultsOf(talks, "landing"),
                testing::ElementsAre(
                    "data/Dialogs/Dialog_90.json: conversations.1.answers.0.results.transitions.0: "
                    "\"finish\" means nothing to the landing scene"));
}

TEST(DialogChecks, FindEveryWayToStrandOrCheatThePlayer) {
    // Sits inside the results, unlike guard, which belongs to the answer itself. It gives
    // transitions for "true" only, so the false case has no way on.
    const std::string halfABranch =
        R"("conditions": {"features": [{"key": "food", "data": {"value": 5}, "results": {"true": {)" +
        takeOff + "}}}]}";
    // Each dialog breaks one rule. In the first, "1,7" is half right, as conversation 1 exists and
    // 7 does not; in the one that never ends, 1 and 2 lead only to each other. A good answer often
    // stands beside the bad one, so that the dialog still has a way out.
    const std::pair<std::string, const char*> cases[] = {
        {talk(1, answer(go("1,7")) + "," + answer(takeOff)), "has no conversation \"7\""},
        {talk(1, answer("") + "," + answer(takeOff)), "leads nowhere"},
        {talk(1, answer(halfABranch)), "results.false.transitions: is missing"},
        {talk(1, answer(halfABranch + "," + takeOff)), "is ignored"},
        {talk(1, answer(takeOff, guard) + "," + answer(takeOff, guard) + ", {}"), "no conditions"},
        {talk(1, answer(takeOff, guard)), "never tested"},
        {talk(1, answer(go("2"))) + "," + talk(2, answer(go("1"))), "ever ends"},
        {talk(1, answer(takeOff)) + "," + talk(2, answer(takeOff)), "nothing leads to"},
        {talk(1, answer(leave("landBattleLand"))), "needs a battle"},
        {talk(1, answer(leave("landReturnToOrbitAndEvent"))), "name no entry"},
        {talk(1, answer(R"("features": [{"key": "gold", "data": {"value": 1}}],)" + takeOff)),
         "none of the features"},
        {talk(1, answer(R"("stock": [{"key": "soldiers", "data": {"value": 999}}],)" + takeOff)),
         "none of the soldiers"},
    };
    for (const auto& [conversations, fault] : cases)
        EXPECT_THAT(faultsOf(conversations), testing::Contains(testing::HasSubstr(fault)));
}

} // namespace
} // namespace bake
