/*
 * Makes a save by starting a new game on wiped documents and applying a JSON description of the
 * differences. The description is read and its top-level keys are checked before anything is
 * deleted, so a misspelt key leaves the documents alone. Names further inside are looked up only
 * while they are applied, when the old documents are already gone. Each key has a function in one
 * table, whose order decides which change comes first, whatever the order in the file.
 */
#include "drive/PreparedSave.hpp"

#include "drive/Words.hpp"

#include <fmt/core.h>

namespace orbivane::drive {
namespace {

ResourceType typeNamed(std::string_view category, const std::string& name) {
    if (const ResourceType type = ResourceTypes::find(category, name))
        return type;
    throw Failure(fmt::format("there is no {} named \"{}\"", category, name));
}

void takeShip(TestGame& game, const Record& id) {
    if (!game.model().changeShip(id.textOr("")))
        throw Failure("there is no ship " + id.toJson());
}

void setResources(TestGame& game, const Record& amounts) {
    for (const auto& [name, amount] : amounts.items())
        game.setAmount(typeNamed("features", name), amount.numberOr(0));
}

void setHull(TestGame& game, const Record& armor) {
    game.stock().setCurrentValueForOption(armor.numberOr(0), features::armor);
}

// Applied before "hold", so a description can clear a list of the new game and then fill it with
// its own objects.
void emptyLists(TestGame& game, const Record& names) {
    for (const Record& name : names.elements())
        game.stock().objects(typeNamed("stock", name.textOr(""))).clear();
}

// Expects values by category and then by name. A value that is no number counts as 0.
void setOptions(GameObject& object, const Record& categories) {
    for (const auto& [category, values] : categories.items())
        for (const auto& [name, value] : values.items())
            if (!object.setCurrentValueForOption(value.numberOr(0), typeNamed(category, name)))
                throw Failure(fmt::format("{} has no option {}", object.name(), name));
}

void setHero(TestGame& game, const Record& categories) {
    setOptions(game.hero(), categories);
}

// An entry with "times" 3 gives three objects, each with the options under "set"; without "times"
// it gives one, and with 0 none.
void fillHold(TestGame& game, const Record& lists) {
    for (const auto& [name, entries] : lists.items())
        for (const Record& entry : entries.elements())
            for (int made = 0; made < entry["times"].integerOr(1); ++made)
                setOptions(*game.give(typeNamed("stock", name), ObjectData::fromRecord(entry)),
                           entry["set"]);
}

void setPosition(TestGame& game, const Record& position) {
    game.goTo(SpacePosition::fromRecord(position));
}

void addEvents(TestGame& game, const Record& events) {
    for (const Record& event : events.elements())
        game.model().events.addEvent(GameEvent::newWithData(event));
}

void setPreferences(TestGame&, const Record& values) {
    for (const auto& [key, value] : values.items())
        setPreference(key, value.text());
}

/// In the order in which they are applied.
constexpr std::pair<std::string_view, void (*)(TestGame&, const Record&)> keys[] = {
    {"ship", takeShip},    {"hull", setHull},           {"hero", setHero},
    {"empty", emptyLists}, {"hold", fillHold},          {"position", setPosition},
    {"events", addEvents}, {"resources", setResources}, {"preferences", setPreferences},
};

Record readDescription(const std::string& file) {
    // Stands if the file cannot be read; a failed parse puts its own message here.
    std::string error = "cannot be read";
    const auto text = engine::readFile(file);
    const auto description = text ? Record::parse(*text, &error) : std::nullopt;
    if (!description)
        throw Failure(fmt::format("{}: {}", file, error));
    // Whatever is left after the known keys are taken out is unknown: "about" and "hul" leave
    // "hul". Nothing applies "about", so it is free for a note.
    Record unknown = *description;
    unknown.erase("about");
    for (const auto& key : keys)
        unknown.erase(key.first);
    if (!unknown.empty())
        throw Failure(fmt::format("{}: unknown key in {}", file, unknown.toJson()));
    return *description;
}

} // namespace

void loadPreparedSave(Session& session, const std::string& file) {
    const Record description = readDescription(file);
    wipeDocuments(session);

    TestGame& game = session.game();
    // A player who was here a moment ago earns no idle income.
    game.suspend();
    game.resume();
    game.model().startGame();
    game.model().addStartingSoldiers();
    game.goTo({.planetSystemId = "1"});
    for (const auto& [key, apply] : keys)
        if (description.has(key))
            apply(game, description[key]);
    // Problems that the changes caused are reported before the restart.
    session.checkProblems();
    session.restart();
}

// The game is stopped before its files go and launched after, so it starts without them.
void wipeDocuments(Session& session) {
    TestGame& game = session.game();
    game.kill();
    // The player's own files are left where they are.
    for (const std::string& name : game.files().list(engine::Directory::documents))
        if (game.files().isOwnDocument(name))
            game.files().remove(name);
    session.launch();
}

} // namespace orbivane::drive
