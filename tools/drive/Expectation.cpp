/*
 * Turns the words of an expectation into a pair of functions: one tests whether it holds, the
 * other tells what was found instead. Parsing only consumes words and picks the readings; the
 * state of the screen or game is read each time a function is called, so the same expectation can
 * be tested repeatedly while things change. Screen keywords are tried first, then game keywords,
 * and whatever is left must name a main resource. Words that make no sense end in a Failure.
 */
#include "drive/Expectation.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/SaveFiles.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "Utils/FileStore.hpp"
#include "drive/Survey.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace orbivane::drive {
namespace {

using Reading = std::function<double()>;

// Looked up at each reading rather than at parsing, so an expectation about the ship can be parsed
// with no game loaded and fails only when tested.
GameShip& ship() {
    const auto loaded = GameModel::instance().getShip();
    if (!loaded)
        throw Failure("no game is loaded");
    return *loaded;
}

// The categories are searched in the order given, and the first that knows the name wins.
ResourceType takeType(Words& words, std::initializer_list<std::string_view> categories) {
    const std::string name = words.take("a name");
    for (const std::string_view category : categories)
        if (const ResourceType type = ResourceTypes::find(category, name))
            return type;
    throw Failure(fmt::format("\"{}\" is nothing that can be counted here", name));
}

// Without a sign the amount must match exactly: "hull 50" holds at 50 alone, "hull >= 50" from 50
// up. The functions returned outlive this call, so they capture their values by copy.
Expectation comparison(Words& words, Reading read) {
    using Test = std::function<bool(double, double)>;
    const std::pair<std::string_view, Test> signs[] = {{">=", std::greater_equal()},
                                                       {"<=", std::less_equal()},
                                                       {">", std::greater()},
                                                       {"<", std::less()}};
    Test test = std::equal_to();
    for (const auto& [sign, meaning] : signs)
        if (words.accept(sign))
            test = meaning;
    const double wanted = words.number("the amount");
    return {[=] { return test(read(), wanted); }, [=] { return "it is " + numberText(read()); }};
}

Expectation sameText(std::string wanted, std::function<std::string()> read) {
    return {[wanted = std::move(wanted), read] { return read() == wanted; },
            [read] { return fmt::format("it is \"{}\"", read()); }};
}

// An empty report means that everything fits, which lets the same function serve as both the test
// and the explanation.
std::string misfits() {
    std::string report;
    for (const engine::Text* text : textsInSight())
        if (const std::string misfit = describeMisfit(*text); !misfit.empty())
            report += fmt::format("\"{}\" {}. ", text->text(), misfit);
    return report;
}

// Joins the parts that are set with slashes: system "a" with planet "b" reads "a/b", and no place
// at all reads "none". An expected place has to be written the same way.
std::string position() {
    const SpacePosition& at = GameModel::instance().events.space;
    std::string text = at.planetSystemId.value_or("none");
    for (const auto& id : {at.planetId, at.holeId})
        text += id ? "/" + *id : "";
    return text;
}

// Returns nothing when no keyword matches, and the caller then tries the game's keywords on the
// same words.
std::optional<Expectation> aboutTheScreen(Words& words) {
    const auto seeBelow = [] { return std::string("see the screen below"); };
    if (words.accept("view"))
        return sameText(words.take("the view's name"), currentView);
    if (words.accept("text"))
        return Expectation{std::bind_front(showsText, words.take("the text")), seeBelow};
    if (words.accept("control"))
        return Expectation{
            [name = words.take("the control")] { return !findControls(name).empty(); }, seeBelow};
    if (words.accept("node"))
        return Expectation{[name = words.take("the node")] { return findPlace(name).has_value(); },
                           seeBelow};
    if (words.accept("fit"))
        return Expectation{[] { return misfits().empty(); }, misfits};
    if (words.accept("clear"))
        return Expectation{[] { return describeCoverings().empty(); }, describeCoverings};
    if (words.accept("link"))
        return Expectation{[part = words.take("the link")] {
                               // A part of the link is enough, and only the most recent link is
                               // looked at.
                               return engine::native().lastLink().find(part) != std::string::npos;
                           },
                           [] { return "the last was " + engine::native().lastLink(); }};
    return std::nullopt;
}

/// What differs between the ship, its hold and the resources in play and those that a launch
/// would load. Running counters such as the hero's time alive wait for the autosave.
std::string unsaved() {
    // Reads the file anew on each call, so a save made between two tests is noticed.
    const auto saved = [](const char* name) {
        return decodeRecord(engine::files().read(engine::Directory::documents, name).value_or(""));
    };
    const auto hold = [](const Record& ship) {
        return ship["params"]["capacity"]["modules"]["stock"]["params"]["capacity"];
    };
    const Record savedShip = saved(saveFiles::ships)["ships"]["1"];
    // The ship is put into the form it is saved in, so both sides can be compared as records. Only
    // the id and the hold are compared, and other differences go unreported.
    const Record shipInPlay = ship().saveData();
    std::string differences;
    if (savedShip["id"] != shipInPlay["id"] || hold(savedShip) != hold(shipInPlay))
        differences += "the ship or its hold; ";
    MainResources resources;
    resources.load(saved(saveFiles::mainResources));
    for (const ResourceType type : mainResourceTypes) {
        const Resource* onDisk = resources.find(type);
        const double held = GameModel::instance().mainResourceAmount(type);
        // A resource absent from the file counts as unsaved even when the amount held is 0; the
        // report then shows it as 0 saved. Amounts must match exactly.
        if (!onDisk || onDisk->getValue() != held)
            differences += fmt::format("{} {} against {} saved; ", type.name(), held,
                                       onDisk ? onDisk->getValue() : 0);
    }
    return differences;
}

Expectation aboutTheGame(Words& words) {
    if (words.accept("saved"))
        return Expectation{[] { return unsaved().empty(); },
                           [] { return "unsaved: " + unsaved(); }};
    if (words.accept("at"))
        return sameText(words.take("the place"), position);
    if (words.accept("ship"))
        return sameText(words.take("the ship's id"), [] { return ship().id(); });
    if (words.accept("preference")) {
        const std::string key = words.take("the preference");
        return sameText(words.take("its value"), [key] { return preference(key).value_or(""); });
    }
    if (words.accept("hull"))
        return comparison(words, [] { return ship().stock().currentValue(features::armor); });
    if (words.accept("hold")) {
        const ResourceType list = takeType(words, {"stock"});
        // Counts the objects in that list of the hold, not an amount stored in them.
        return comparison(words, [list] { return double(ship().stock().objects(list).size()); });
    }
    if (words.accept("hero")) {
        // A name known in more than one of these is taken as a feature first, then as a mission,
        // then as a character.
        const ResourceType type = takeType(words, {"features", "missions", "characters"});
        return comparison(words, [type] { return ship().hero()->currentValue(type); });
    }
    const ResourceType type = takeType(words, {"features"});
    // Refused while parsing, so a feature that is not a main resource fails at once and not at the
    // first test.
    if (std::ranges::count(mainResourceTypes, type) == 0)
        throw Failure(fmt::format("\"{}\" is no main resource", type.name()));
    return comparison(words, [type] { return GameModel::instance().mainResourceAmount(type); });
}

} // namespace

// A leading "no" reverses the test but keeps the description of what was found. It applies to the
// whole of what follows: "no hull >= 50" holds at 49. The call is recursive, so a second "no"
// cancels the first.
Expectation Expectation::parse(Words& words) {
    if (words.accept("no")) {
        const Expectation opposite = parse(words);
        return {std::not_fn(opposite.holds), opposite.found};
    }
    const auto screen = aboutTheScreen(words);
    return screen ? *screen : aboutTheGame(words);
}

std::string currentView() {
    const gameui::Screen* top = gameui::topScreen();
    // During a change of scenes there is no current view, so an expectation that names one does
    // not hold until the change is over.
    if (!top || engine::Engine::current().scenes().isChanging())
        return {};
    // Keeps what follows the last dot, so "a.b.Shop" becomes "Shop". Without a dot, rfind gives
    // npos, adding 1 wraps it to 0, and the whole name stays.
    return std::string(top->viewName().substr(top->viewName().rfind('.') + 1));
}

} // namespace orbivane::drive
