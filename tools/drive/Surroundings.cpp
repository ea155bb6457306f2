#include "drive/Surroundings.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/SceneHost.hpp"
#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Space/SpaceScene.hpp"
#include "drive/Expectation.hpp"

namespace orbivane::drive {
namespace {

constexpr const char* noScreen = "the stage";

std::string shortName(const gameui::Screen& screen) {
    const std::string_view name = screen.viewName();
    return std::string(name.substr(name.rfind('.') + 1));
}

/// Every unit placed and every turn taken.
std::uint64_t battleProgress(const std::vector<gameui::Screen*>& screens) {
    const auto* battle =
        screens.empty() ? nullptr : dynamic_cast<const battle::BattleView*>(screens.front());
    if (!battle)
        return 0;
    const battle::BattleViewModel& model = battle->model();
    auto steps = static_cast<std::uint64_t>(model.turns());
    for (const battle::TileUnit* unit : model.getUnits())
        steps += model.awaitsPlace(*unit) ? 0 : 1;
    return steps;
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
    if (screens.empty())
        sight.screens.emplace_back(noScreen);
    return sight;
}

/// Read again only after a write.
std::uint64_t Surroundings::savedState() {
    const engine::Files& files = engine::Engine::current().runtime().files();
    if (std::exchange(_changesRead, files.changeCount()) == files.changeCount() && _isRead)
        return _savedState;
    _isRead = true;
    std::string contents;
    for (const std::string& name : files.list(engine::Directory::documents))
        if (name != "MainResources" && name.find('.') == std::string::npos)
            contents += name + '\n' + files.read(engine::Directory::documents, name).value_or("");
    _savedState = std::hash<std::string>{}(contents);
    return _savedState;
}

} // namespace orbivane::drive
