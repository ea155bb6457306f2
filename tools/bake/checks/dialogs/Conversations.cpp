// What must be true of one conversation, wherever it is reached from.
#include "bake/checks/catalogue/Definitions.hpp"
#include "bake/checks/dialogs/Dialogs.hpp"

#include <algorithm>

namespace bake {
namespace {

namespace types = orbivane::ResourceTypes;

// Values that stand for something else than an amount, so callers exempt them from the amount
// rules.
bool isPlaceholder(const Subject& value) {
    return value.text() == "@shipDiagnostic" || value.text() == "@autorunner";
}

bool checkName(const Subject& name, const std::string& category) {
    static const std::map<std::string, std::span<const orbivane::ResourceType>> vocabulary = {
        {"characters", types::characters::types},
        {"elements", types::elements::types},
        {"features", types::features::types},
        {"missions", types::missions::types},
        {"ship", types::ship::types},
        {"stock", types::stock::types},
        {"transitions", types::transitions::types}};
    // The category is tested first because at() throws for a key that the map lacks. An unknown
    // category thus fails like an unknown name.
    const bool isKnown =
        vocabulary.contains(category) &&
        std::ranges::count(vocabulary.at(category), name.text(), &orbivane::ResourceType::name) > 0;
    return name.expect(isKnown, "names none of the " + category);
}

// A wrong name ends the check, so its value brings no second complaint. The key "autorunner" and
// placeholders need no amount.
void checkCondition(const Subject& item, const std::string& category) {
    const Subject value = item["data"]["value"];
    if (!checkName(item["key"], category) || item["key"].text() == "autorunner" ||
        isPlaceholder(value))
        return;
    // For stock any value will do as long as there is one; other categories need an amount.
    category == "stock" ? value.expectPresent() : checkAmount(value);
}

void checkConditions(const Subject& group) {
    for (const Subject& category : group.children())
        for (const Subject& item : category.children())
            checkCondition(item, category.key());
}

// The item's key is the class of the gift. Components are named by id and typeId together, other
// classes by an id in value alone. A value of "-" names no object and is accepted.
void checkGift(const Subject& item) {
    const std::string list = item["key"].text();
    const Subject value = item["data"]["value"];
    if (value.text() == "-")
        return;
    if (list == "components")
        checkReference(item["data"], list);
    else
        value.expect(bool(objectsOfClass(item, list)[value.text()]), "names none of the " + list);
}

void checkResult(const Subject& item, const std::string& category) {
    const Subject data = item["data"];
    // A transition needs only a known name; its data is not looked at.
    if (!checkName(item["key"], category) || category == "transitions")
        return;
    if (category == "stock")
        checkGift(item);
    else if (data["update"])
        data["update"]["incLevel"].expectAboveZero();
    else if (data["updateModule"])
        checkName(data["updateModule"]["moduleType"], "ship");
    else if (!isPlaceholder(data["value"]) && data["value"].text() != "-")
        checkAmount(data["value"]);
}

// Results are either a branch or a set of effects. A branch tests one condition and holds full
// results for true and for false, so the function calls itself and branches may nest.
void checkResults(const Subject& results) {
    if (const Subject conditions = results["conditions"]) {
        results.expect(results->size() == 1, "whatever stands beside \"conditions\" is ignored");
        checkConditions(conditions);
        // Counted across all categories, so one condition under features and one under stock make
        // 2 and fail.
        int tests = 0;
        for (const Subject& category : conditions.children())
            for (const Subject& item : category.children()) {
                ++tests;
                checkResults(item["results"]["true"]);
                checkResults(item["results"]["false"]);
            }
        conditions.expect(tests == 1, "must branch on exactly one condition");
        // A branch needs no transitions of its own; each of its outcomes must have them.
        return;
    }

    results["transitions"].expect(!results["transitions"]->elements().empty(),
                                  "is missing, so the answer leads nowhere");
    // Narrower than the vocabulary of checkName: missions and ship can be tested in conditions but
    // not changed by results.
    const std::set<std::string> applied = {"elements", "stock", "characters", "features",
                                           "transitions"};
    for (const Subject& category : results.children())
        if (category.expect(applied.contains(category.key()), "is never applied"))
            for (const Subject& item : category.children())
                checkResult(item, category.key());
}

// Compares whole texts at any depth, so "@autorunner" does not count as a mention of "autorunner".
bool mentions(const Subject& part, const std::string& text) {
    bool found = false;
    part.field().visit([&](const Field& field) { found |= field->text() == text; });
    return found;
}

void checkSpeech(const Subject& speech, const std::string& dialogId, bool isQuestion) {
    Checker& check = speech.checker();
    const Subject title = speech["titleData"]["key"];
    if (title)
        check.needText(title.field(), title.text(), "Dialogs/Dialog_" + dialogId);
    // A question without a title shows a picture from the dialog's own folder: image "map" in
    // dialog 5 needs "dialogs/images/5/map.jpg". With a title, or for an answer, the image is an
    // avatar.
    if (const Subject image = speech["imageData"]["key"])
        check.needImage(image.field(),
                        isQuestion && !title
                            ? "dialogs/images/" + dialogId + "/" + image.text() + ".jpg"
                            : "dialogs/avatars/" + image.text() + ".png");
}

bool isGuarded(const Subject& answer) {
    return answer["conditions"] || answer["conditionsOR"];
}

void checkAnswer(const Subject& answer) {
    checkConditions(answer["conditions"]);
    checkConditions(answer["conditionsOR"]);
    checkResults(answer["results"]);
    // A mention under conditionsOR is not enough, since another condition there could let the
    // answer through.
    if (mentions(answer["results"], "@autorunner"))
        answer.expect(mentions(answer["conditions"], "autorunner"),
                      R"("@autorunner" works only under the condition "autorunner")");
}

} // namespace

// Only the first question is checked as speech, while each answer that has a title is checked in
// full.
void checkConversation(const Subject& conversation, const std::string& dialogId) {
    if (conversation["questions"].expectFilledList())
        checkSpeech(conversation["questions"].at(0), dialogId, true);
    // Without answers the rule about unguarded ones would add a second, misleading complaint,
    // because all_of holds for an empty list.
    if (!conversation["answers"].expectFilledList())
        return;

    std::vector<Subject> answers = conversation["answers"].children();
    // The size is taken before spacers are removed. One reply plus one spacer makes 2, so that
    // reply falls under the rule for several answers.
    if (answers.size() == 1) {
        answers[0].expect(!isGuarded(answers[0]), "a single reply's conditions are never tested");
    } else {
        // Entries without titleData are only spacers. They go first, as an unguarded spacer would
        // otherwise pass for the answer that is always open.
        std::erase_if(answers, [](const Subject& spacer) { return !spacer["titleData"]; });
        conversation["answers"].expect(!std::ranges::all_of(answers, isGuarded),
                                       "one answer must have no conditions");
    }
    for (const Subject& answer : answers) {
        checkSpeech(answer, dialogId, false);
        checkAnswer(answer);
    }
}

} // namespace bake
