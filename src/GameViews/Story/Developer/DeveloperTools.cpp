/*
 * Prepares fresh games for trying out battles, dialogs and one runner quest. Building a list
 * leaves the current game alone; the wipe comes only when a short cut is taken. Battles and the
 * runner also get a set place, ship and crew, while dialogs start from the plain new game. The
 * request for the screen is made last, on top of the new game.
 */
#include "GameViews/Story/Developer/DeveloperTools.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::story {
namespace {

constexpr int lastDialogId = 50;
constexpr const char* testSystem = "1";

GameModel& beginAnew() {
    GameModel& model = GameModel::instance();
    model.removeGameData();
    model.startGame();
    return model;
}

void beginWithEverything(const SpacePosition& place) {
    GameModel& model = beginAnew();
    model.events.space = place;
    model.updateGalaxy();
    model.changeShip("7");

    std::vector<ObjectData> units;
    for (const int id : {1, 2, 3, 4, 6, 9, 10, 12, 26, 27, 28, 29, 30, 31, 32, 33})
        units.push_back({.id = std::to_string(id), .classKey = "soldiers"});
    for (const int id : {2, 3, 5, 6, 8, 10, 11, 12, 13})
        units.push_back({.id = std::to_string(id), .classKey = "spacesuits"});
    // Done after changeShip(), so that it is the new ship's hold that is emptied. Only the
    // soldiers' list is cleared; the suits' list keeps what it has.
    model.getShip()->stock().objects(ResourceTypes::stock::soldiers).clear();
    model.addMissingUnits(units);
    model.saveShip();
}

std::string labelOf(std::size_t row, const Record& condition) {
    std::string label = std::to_string(row) + ") ps:" + testSystem;
    // An id that the condition lacks is left out together with its prefix.
    for (const auto& [prefix, key] :
         {std::pair("pl: ", "planetId"), {" dg: ", "dialogId"}, {" hl: ", "holeId"}})
        if (const auto id = condition[key].toText())
            label += prefix + *id;
    return label;
}

// Only the first circumstance and the first result of an entry are used: one gives the planet, the
// other the battle's parameters.
ShowRequest takeBattleShortCut(const Record& entry) {
    beginWithEverything(
        {.planetSystemId = testSystem, .planetId = entry["circs"].at(0)["planetId"].toText()});
    const Record data =
        Record::map({{"params", entry["results"].at(0)["eventParams"]}, {"isTest", true}});
    return {.view = views::battle,
            .data = {.gameEvent = GameEvent::create(EventType::battle, data)}};
}

} // namespace

std::vector<ShortCut> battleShortCuts() {
    const Record tables = loadResource("initData/CircsEventsVideo.json", FileForm::plain);
    const Record& entries = tables["galaxy"]["1"]["planetSystems"][testSystem]["battle"];
    std::vector<ShortCut> cuts;
    // Numeric order puts "10" after "9". The label shows the position and not the key, so keys 3,
    // 7 and 10 are numbered 1, 2 and 3. Each short cut holds its own copy of the entry, because
    // the tables are gone once this function returns.
    for (const std::string& key : entries.keysInNumericOrder())
        cuts.push_back({labelOf(cuts.size() + 1, entries[key]["circs"].at(0)),
                        std::bind_front(takeBattleShortCut, entries[key])});
    return cuts;
}

std::vector<ShortCut> dialogShortCuts() {
    std::vector<ShortCut> cuts;
    // Both ends count, which gives 51 rows. No check is made that a dialog exists for each id.
    for (int id = 0; id <= lastDialogId; ++id)
        cuts.push_back({"id " + std::to_string(id), [id] {
                            beginAnew();
                            return dialogRequest(questEvent(std::to_string(id), "1"));
                        }});
    return cuts;
}

ShowRequest takeRunnerShortCut() {
    beginWithEverything(
        {.planetSystemId = testSystem, .planetId = "5", .holeIds = true, .holeId = "1"});
    // The quest must be added after the new game has begun, or the wipe would come after it.
    const auto quest = GameModel::instance().events.addEvent(questEvent("24", "1"));
    return {.view = views::shuttleLanding, .data = {.gameEvent = quest}};
}

} // namespace orbivane::story
