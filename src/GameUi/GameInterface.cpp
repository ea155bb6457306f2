/*
 * Owns the screen registry and the figure cache, puts the resource panel, the side menu and the
 * pop-ups on the stage, and connects the model's result events to the functions that show them.
 * The object registers itself in a pointer private to this code, and the free functions at the end
 * reach it through current().
 */
#include "GameUi/GameInterface.hpp"

#include "Engine/Engine.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameUi/Panels/ResourcePanel.hpp"
#include "GameUi/Panels/SideMenu.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "GameUi/RigObject.hpp"

#include <stdexcept>

namespace orbivane::gameui {
namespace {

// The interface of the running game, set for its lifetime.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
GameInterface* currentInterface = nullptr;

/// How often the figures read ahead are taken in; any use of the cache takes them in too.
constexpr Millis rigsTakenEvery = 100ms;

} // namespace

GameInterface::GameInterface()
    : _screens(std::make_unique<ScreenRegistry>()), _rigs(std::make_unique<RigCache>()) {
    // Set before the panels are built, so that their constructors can already call current(). The
    // registry and the cache are made earlier and cannot.
    currentInterface = this;
    Group& stage = engine::Engine::current().stage();
    _resourcePanel = stage.add<ResourcePanel>();
    _sideMenu = stage.add<SideMenu>();
    _popups = stage.add<Popups>();
    relayResults();
}

// The pointer is cleared before the members are destroyed, so current() throws if it is called
// during their destruction.
GameInterface::~GameInterface() {
    currentInterface = nullptr;
}

GameInterface& GameInterface::current() {
    if (!currentInterface)
        throw std::logic_error("the game is running without its interface");
    return *currentInterface;
}

// The connections are made with this object as their owner. Both battle events carry a ResultInfo,
// but only showBattleResult passes answersATap on.
void GameInterface::relayResults() {
    ResultEvents& results = GameModel::instance().results;
    results.showAchievement.connect(*this, [](const Achievement& won) { showAchievement({won}); });
    results.showResourceResult.connect(*this, showResourceResult);
    results.showBattleResult.connect(*this, [](const ResultInfo& info) {
        showBattleResult(
            {.title = info.title, .resources = info.resources, .answersATap = info.answersATap});
    });
    results.showBattleViewResult.connect(*this, [](const ResultInfo& info) {
        showBattleViewResult({.title = info.title, .resources = info.resources});
    });
}

void GameInterface::backgroundLoadRigAnimations() {
    _rigs->readAhead(ObjectFactory::rigsToPreload());
    // The timer runs until keepReadAhead first answers false, and then cancels itself from its own
    // callback.
    _keepingRigs = every(rigsTakenEvery, [this] {
        if (!_rigs->keepReadAhead())
            _keepingRigs.cancel();
    });
}

// An empty name returns before current() is asked, so it does not throw even when there is no
// interface.
void showView(ViewName view, ViewData data, Millis fade) {
    if (!view.empty())
        GameInterface::current().screens().show(view, std::move(data), fade);
}

void showSceneAfter(std::function<bool()> prepare, std::function<ShowRequest()> choose,
                    Millis fade) {
    GameInterface::current().screens().showAfter(std::move(prepare), std::move(choose), fade);
}

void hidePanels() {
    GameInterface::current().resourcePanel().hide();
    GameInterface::current().sideMenu().hide();
}

} // namespace orbivane::gameui
