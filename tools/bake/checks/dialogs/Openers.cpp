// Who opens which conversation, and which ways out of it that screen acts on.
#include "bake/checks/dialogs/Dialogs.hpp"

namespace bake {
namespace {

// Splits a list of names into a set. The names are compared letter for letter with the flags and
// keys in the dialogs, so their spelling here has to match the data.
Opener opener(std::string name, const std::string& ways) {
    const auto list = words(ways);
    return {std::move(name), {list.begin(), list.end()}};
}

/// "converter" is a `ship` transition to the converter, which the dialog opens itself.
const std::string usualWays = "finish shop asteroid converter resourcesReturnToShipAndToConverter ";
// The shared lists end in a space because more names are appended to them. Without it, landingWays
// + "shop" would run the last two names together as "dialogDiedshop".
const std::string landingWays =
    "landReturnToOrbit spaceRobberDeviation landReturnToOrbitDialog_23 landReturnToOrbitDialog_15 "
    "landReturnToOrbitDialog_37 landReturnToOrbitDialog_45_23 landReturnToOrbitDialog_45_29 "
    "landBattleLand spaceBattleRobber landRunnerLand landReturnToOrbitAndEvent continueToEarth "
    "dialogDied ";
const std::string runnerWays =
    "runnerReturnToShip runnerReturnToSpace runnerReturnToShipAndToConverter ";

// The openers are built from the strings above when the program starts, in order of definition, so
// they must stay below them. The table further down and the checks hold their addresses.
const Opener anyScreen = opener("every screen", usualWays);
const Opener spaceMap = opener(
    "the space map",
    usualWays + "ship newGameToSpace newGameFinishWithCharactersView spaceBattleAbordaz "
                "spaceBattlePlatform spaceBattlePomp spaceBattleAnubis spaceAbordazDeviation "
                "spaceAbordazDied spaceAbordazDied_47 spaceForpostDied dialogDied "
                "spaceBattleForpost spaceBattleFreeze spaceForpostDeviation spacePompDeviation "
                "spaceFreezeDeviation spaceDoLand spaceAwayFromPlanetDialog_26 writeUs cancelRate "
                "rateStore spacePompFinishSuccess toEarth spaceReturnAndEvent");
const Opener landing = opener("the landing scene", landingWays);
/// Only the ore site's dialog is opened again when the shop closes.
const Opener oreSite = opener("the landing scene", landingWays + "shop");
const Opener runner = opener("the ore run", runnerWays + "finish shop");
// Lacks the "finish" and "shop" of a run under way, so an answer that uses either is reported when
// it can be reached from here.
const Opener emptyRun = opener("an ore run that is over", runnerWays);
// A battle under way acts on "finish" but not on "shop", and one that is over does the reverse.
// Hence the same dialog can be right for one and wrong for the other.
const Opener battle =
    opener("a battle under way", "finish battleFinishPanic battleFinishDeviation "
                                 "robberFinishDeviation battleFreezeFinishDeviation");
const Opener alarm = opener("a robbery's alarm", "robberBattle robberFinishDeviation");
const Opener battleOver =
    opener("a battle that is over",
           "battleFinishSuccess battleFinishSuccessHangar battleLoseFinishWithoutSpacesuite shop");
const Opener coldStore =
    opener("a won cold store", "batlleReturnToShipAndToFreezeConverter battleFreezeFinishSuccess");
const Opener dream = opener("the won dream", "sustomBearDialogBattleSuccess");
const Opener newGame = opener("the new game", "newGameToSpace newGameFinishWithCharactersView");
const Opener menu =
    opener("the menu", "finish menuGoToHowToPlay menuGoToNewGame continueStartNewGame");
const Opener options =
    opener("the options", "finish settingsLanguageToEnglish settingsLanguageToRussian "
                          "settingsLanguageToPolish settingsLanguageToSpanish "
                          "settingsLanguageToKorean settingsLanguageToDeutsch");

/// What the game's code opens, as "dialog/conversation".
const std::pair<const Opener*, const char*> openedByCode[] = {
    {&anyScreen, "0/2 27/8"},
    {&spaceMap, "0/1 0/3 30/1 39/1 45/23 45/29"},
    {&landing, "48/2 48/3 48/4 48/5 48/6"},
    {&oreSite, "24/1"},
    {&runner, "0/4 0/5 0/15"},
    {&emptyRun, "0/6"},
    {&battle, "0/12 31/5 33/5"},
    {&alarm, "31/4"},
    {&battleOver, "0/14 0/16 1/10 2/7 32/6 45/32 46/6"},
    {&coldStore, "33/4"},
    {&dream, "38/1"},
    {&newGame, "3/1 3/4"},
    {&menu, "29/4"},
    {&options, "29/2"},
};

/// Small craft and platforms are boarded from orbit, without the shuttle's landing.
bool isBoarding(const Checker& check, const Field& system, const Field& entry) {
    // The system's own file describes its bodies, and the entry tells which body is meant.
    const Field bodies = check.data("Galaxy/PlanetSystem_" + system.key());
    // Just the first condition is consulted. If it gives no planetId, the lookup goes on with an
    // empty id.
    const std::string bodyId = entry["circs"]->at(0)["planetId"].toText().value_or("");
    const std::string view = bodies[bodyId]["viewParams"]["view"].text();
    return view == "12" || view == "24";
}

// The tests run from the widest case to the narrowest, and their order matters: a "resources"
// event is taken as open on every screen before anything else about the quest is looked at.
const Opener& openerOf(const std::string& eventType, const Field& quest, bool staysInOrbit) {
    if (eventType == "resources")
        return anyScreen;
    // A landing that stays in orbit or is forbidden plays over the space map, as do events of all
    // the remaining types.
    if (eventType != "landing" || staysInOrbit || quest["forbidLanding"])
        return spaceMap;
    // A landing with dialog 24 gets oreSite, which also understands "shop". With any other dialog
    // it gets the plain landing scene, where "shop" is an error.
    return quest["dialogId"].text() == "24" ? oreSite : landing;
}

// Goes down from event types to entries to their results, and adds an opening for each result
// whose eventParams have the type "quest". A quest without a conversationId starts at "1". The
// stored pointer stays valid because openerOf returns references to the constants above.
void addOpeningsOf(const Checker& check, const Field& system,
                   std::vector<DialogOpening>& openings) {
    for (const Field& eventType : system.children())
        for (const Field& entry : eventType.children())
            for (const Field& result : entry["results"].children())
                if (const Field quest = result["eventParams"]; quest["t"].text() == "quest")
                    openings.push_back(
                        {quest, quest["dialogId"].text(), quest["conversationId"].text("1"),
                         &openerOf(eventType.key(), quest, isBoarding(check, system, entry))});
}

} // namespace

// Puts the conversations opened by code first and those from the circumstance tables after them.
// The same conversation may appear more than once, which costs little, as follow stops at a pair
// it knows.
std::vector<DialogOpening> dialogOpenings(const Checker& check) {
    std::vector<DialogOpening> openings;
    // Each name is cut at its slash, so "0/2 27/8" gives conversation 2 of dialog 0 and
    // conversation 8 of dialog 27. No data field stands behind such an opening, so its place is
    // made from the screen's name.
    for (const auto& [screen, conversations] : openedByCode)
        for (const std::string& name : words(conversations))
            openings.push_back({screen->name.c_str(), name.substr(0, name.find('/')),
                                name.substr(name.find('/') + 1), screen});

    // Takes in the systems of every galaxy in the file.
    for (const Field& galaxy : check.data("CircsEvents")["galaxy"].children())
        for (const Field& system : galaxy["planetSystems"].children())
            addOpeningsOf(check, system, openings);
    return openings;
}

const Opener& anyOpener() {
    // Built on the first call and kept, so that each call returns the same address, by which
    // follow recognises an opener it has seen.
    static const Opener all = [] {
        Opener merged{"any screen", {}};
        // A screen adds its ways through its row in openedByCode. An opener left out of that table
        // would have its own ways refused here. Ways shared by several screens, such as "finish",
        // merge in the set.
        for (const auto& [screen, conversations] : openedByCode)
            merged.ways.insert(screen->ways.begin(), screen->ways.end());
        return merged;
    }();
    return all;
}

} // namespace bake
