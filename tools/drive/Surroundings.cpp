/*
 * Turns the open screens and the game's state into names and a number that two moments can be
 * compared by. `placeName()` and `sceneName()` read the open screens afresh at each call and keep
 * nothing. `sight()` adds a hash of the save files to a hash of the battle at the front of the
 * screens, and only the file part is cached, in the fields of `Surroundings`.
 */
#include "drive/Surroundings.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/SceneHost.hpp"
#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Space/SpaceScene.hpp"
#include "GameViews/Tutorial/StartBattleViewModel.hpp"
#include "drive/Expectation.hpp"

#include <algorithm>

namespace orbivane::drive {
namespace {

constexpr const char* noScreen = "the stage";

std::string shortName(const gameui::Screen& screen) {
    // Without a dot `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept;
    // "a.b.MapView" gives "MapView".
    const std::string_view name = screen.viewName();
    return std::string(name.substr(name.rfind('.') + 1));
}

/// Mixes a number into a fingerprint.
void mix(std::uint64_t& print, std::int64_t value) {
    constexpr std::uint64_t prime = 0x100000001b3;
    // The multiplication wraps by design and makes order count: 1 then 2 gives another print than
    // 2 then 1.
    print = (print ^ static_cast<std::uint64_t>(value)) * prime;
}

/// What a battle saves only at its end: the turn, who acts, and every unit's and square's
/// health, place and flags of the round, with the guide's step in the tutorial, which counts no
/// turns. What only moves on the screen is left out, so that a battle that waits for nothing
/// stands still.
std::uint64_t battleProgress(const std::vector<gameui::Screen*>& screens) {
    // The scene comes first, so a battle under a window still counts.
    const auto* battle =
        screens.empty() ? nullptr : dynamic_cast<const battle::BattleView*>(screens.front());
    if (!battle)
        return 0;
    const battle::BattleViewModel& model = battle->model();
    std::uint64_t print = 0xcbf29ce484222325;
    mix(print, model.turns());
    const auto* study = dynamic_cast<const tutorial::StartBattleViewModel*>(&model);
    mix(print, study ? study->studyStep() : 0);
    const std::vector<const battle::TileUnit*> units = model.getUnits();
    // The unit's index, not its address, goes in; a selected unit that is not in the list gives
    // `units.size()`.
    mix(print, std::ranges::find(units, model.selectedUnit()) - units.begin());
    for (const battle::TileUnit* unit : units)
        for (const int value :
             {int(model.awaitsPlace(*unit)), int(unit->died), unit->getHp().armor(),
              unit->getHp().life(), unit->position.x, unit->position.y, int(unit->movedThisTurn),
              int(unit->attackedThisTurn), int(unit->waitedTurn), int(unit->owner)})
            mix(print, value);
    for (int x = 1; x <= battle::boardWidth; ++x)
        for (int y = 1; y <= battle::boardHeight; ++y)
            mix(print, model.tileAtPosition({x, y}).getHp().armor());
    return print;
}

} // namespace

std::string placeName() {
    constexpr const char* mapLevels[] = {"galaxy", "system", "planet", "sites"};
    const std::vector<gameui::Screen*> screens = gameui::SceneHost::openScreens();
    if (screens.empty())
        return noScreen;
    std::string top = currentView();
    if (screens.size() > 1)
        return top + " on " + shortName(*screens.front());
    // The view's number indexes `mapLevels`, so the names must keep the order of its values, and a
    // new level needs a name there.
    if (const auto* map = dynamic_cast<const space::SpaceScene*>(screens.front()))
        return top + " " + mapLevels[static_cast<int>(map->model().currentView())];
    return top;
}

std::string sceneName() {
    const std::vector<gameui::Screen*> screens = gameui::SceneHost::openScreens();
    return screens.empty() ? noScreen : shortName(*screens.front());
}

Sight Surroundings::sight() {
    const std::vector<gameui::Screen*> screens = gameui::SceneHost::openScreens();
    Sight sight{.state = savedState() + battleProgress(screens)};
    for (const gameui::Screen* screen : screens)
        sight.screens.push_back(shortName(*screen));
    // Keeps the list from ever being empty, so that a stay without screens has a name to be
    // counted under.
    if (screens.empty())
        sight.screens.emplace_back(noScreen);
    return sight;
}

/// Read again only after a write.
std::uint64_t Surroundings::savedState() {
    const engine::Files& files = engine::Engine::current().runtime().files();
    // The exchange stores the new count even as it compares the old: after 7, a count of 8 reads
    // the files once, and the next 8 returns the cache. `_isRead` forces the first read, when a
    // count of 0 would match the initial 0.
    if (std::exchange(_changesRead, files.changeCount()) == files.changeCount() && _isRead)
        return _savedState;
    _isRead = true;
    std::string contents;
    // A file that can't be read counts as empty, but its name still goes into the hash.
    for (const std::string& name : files.list(engine::Directory::documents))
        if (name != "MainResources" && name.find('.') == std::string::npos)
            contents += name + '\n' + files.read(engine::Directory::documents, name).value_or("");
    // `std::hash` promises equal results only within one run, so don't store this value or compare
    // it across runs.
    _savedState = std::hash<std::string>{}(contents);
    return _savedState;
}

} // namespace orbivane::drive
