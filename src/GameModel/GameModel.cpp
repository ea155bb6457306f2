/*
 * Gives the rest of the program one running model and passes calls of screens and application on
 * to the managers. Amounts change in `_mainResources`, with the ship supplying the caps; a change
 * is saved first and then shown on the panel. Leaving the application finishes a load, pauses the
 * timers and saves, and resuming undoes the pause before it logs in.
 */
#include "GameModel/GameModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/ModelHost.hpp"
#include "GameModel/Panels.hpp"

#include <stdexcept>

namespace orbivane {
namespace {

// The model of the running game, set for its lifetime.
GameModel* currentModel = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

Globals& GLOBALS() {
    return GameModel::instance().globals;
}

GameModel::GameModel(Globals switches)
    : _host(std::make_unique<ModelHost>(*this)), globals(std::move(switches)) {
    // Set after the members are built, so no manager can call `instance` from its constructor.
    currentModel = this;
}

GameModel::~GameModel() {
    // This runs before the members are destroyed, so `instance` throws for anything that asks for
    // it while they go.
    currentModel = nullptr;
}

GameModel& GameModel::instance() {
    if (!currentModel)
        throw std::logic_error("there is no game model");
    return *currentModel;
}

std::shared_ptr<GameUnitPerson> GameModel::hero() const {
    return getShip() ? getShip()->hero() : nullptr;
}

SpacePosition GameModel::updateGalaxy() {
    if (getGalaxy())
        events.space = objects.updateGalaxy(events.space);
    return events.space;
}

Payment GameModel::incMainResources(const Resources& resources, IncomeOptions options) {
    const auto ship = getShip();
    if (!ship)
        return {};
    // Read before the change, which gets the ship and may alter the hero. A difference afterwards
    // selects `saveShip`, which writes the main resources too, so one branch is enough.
    const double lifeBefore = ship->hero()->currentValue(features::life);
    Payment payment = _mainResources.change(resources, options, *ship);
    // Food that ends a hunger heals the hero, who is saved with the ship.
    if (ship->hero()->currentValue(features::life) != lifeBefore)
        saveShip();
    else if (!payment.resultAdded.empty())
        saveMainResources();
    // Has to come before the panel is updated, or the panel would show the gain at once instead of
    // waiting for `showOnPanel`.
    if (options.showsLater)
        _mainResources.holdBack(payment.resultAdded);
    for (const Resource& changed : payment.resultAdded)
        updateGamePanelValues(true, std::array{changed.type()});
    return payment;
}

const Resource* GameModel::mainResourceWithType(ResourceType type) const {
    return _mainResources.find(type);
}

double GameModel::mainResourceAmount(ResourceType type) const {
    const Resource* held = mainResourceWithType(type);
    return held ? held->getValue() : 0;
}

double GameModel::mainResourceCap(ResourceType type) const {
    // The type is checked first because without a game no type is held, and the null ship is then
    // not dereferenced.
    return isMainResourceOption(type) ? MainResources::cap(type, *getShip()) : 0;
}

void GameModel::showOnPanel(const Resources& added) {
    _mainResources.release(added);
    for (const Resource& gain : added)
        updateGamePanelValues(true, std::array{gain.type()});
}

void GameModel::updateGamePanelValues(bool animated, std::span<const ResourceType> types) const {
    for (const ResourceType type : types)
        if (globals.panel && isMainResourceOption(type))
            globals.panel->setResourceElement({.name = std::string(type.name()),
                                               .value = _mainResources.shownAmount(type),
                                               .max = mainResourceCap(type),
                                               .animated = animated});
}

void GameModel::configurePanels(const PanelRequest& request) {
    server.noteScreen(request);
    currentActiveViewData.configurePanels(request);
}

void GameModel::changeLanguage(std::string_view language) {
    _locales.setLanguage(language);
    // The galaxy's texts are kept in loaded tables, so they are read again once the new language
    // is set.
    objects.loadGalaxyTexts();
}

void GameModel::applicationStart() {
    times.restart();
}

void GameModel::applicationDidSuspend() {
    applicationWillExit();
    times.applicationDidSuspend();
}

void GameModel::applicationDidResume() {
    _host->timers.pauseTimers(false);
    if (const auto ship = getShip()) {
        ship->jumper().addIdledResources();
        events.moveTimesBack(times.mendClockFault());
    }
    times.applicationDidResume();
    server.doLogin();
}

void GameModel::applicationWillExit() {
    // A load in parts is completed first, as `saveAll` skips objects that are not in place yet.
    finishStartingGame();
    _host->timers.pauseTimers(true);
    saveAll();
}

} // namespace orbivane
