/// Loading and saving a game, beginning a new one, and changing ships.
#include "GameModel/GameModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/ImmortalUnits.hpp"
#include "GameModel/ModelHost.hpp"
#include "GameModel/Panels.hpp"
#include "GameModel/SaveFiles.hpp"

#include <algorithm>

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;
namespace modules = ResourceTypes::ship;

constexpr const char* startingSoldiers[] = {"1", "2", "3", "4"};

/// Marks the format of the saves, for a later version that has to convert them.
void updateGameIfNeeded() {
    if (!preference("updatedversion"))
        setPreference("updatedversion", "A");
}

/// Puts options of a saved part back to their first level, at the values of the new model's part.
void takeFirstLevels(Record& saved, const GameObject& model,
                     std::initializer_list<ResourceType> options) {
    for (const ResourceType option : options) {
        if (!model.hasCurrentOption(option))
            continue;
        const Value value = model.createInfoOption(option).currentOptionValue();
        saved.edit("params")
            .edit(option.parentType())
            .set(option.name(), Record::map({{"index", 1}, {"value", value.toRecord()}}));
    }
}

/// The save record of a ship after its crew and cargo have moved into another model.
Record refitted(Record ship, const ShopGameShip& model) {
    ship.set("id", model.id());
    Record& params = ship.edit("params");
    const auto refit = [&](ResourceType module, std::initializer_list<ResourceType> options) {
        takeFirstLevels(params.edit("capacity").edit("modules").edit(module.name()),
                        *model.moduleWithType(module), options);
    };
    refit(modules::jumper, {features::energy, features::generate});
    refit(modules::stock, {features::metals, features::armor});
    refit(modules::apartments, {features::food});

    const auto gun = model.weaponStandart();
    if (gun && !params["weaponsStandart"].empty()) {
        Record& savedGun = params.edit("weaponsStandart").editElements().front();
        savedGun.set("typeId", gun->typeId());
        takeFirstLevels(savedGun, *gun,
                        {features::damage, features::consumption, features::energy});
    }
    return ship;
}

} // namespace

bool GameModel::isNewGame() const {
    // A damaged file counts as a game: its ship and galaxy may well be whole.
    const auto content = engine::files().read(engine::Directory::documents, saveFiles::events);
    if (!content)
        return !engine::files().exists(engine::Directory::documents, saveFiles::events);
    return decodeRecord(*content) == Record::map();
}

void GameModel::startGame() {
    startGameInParts();
    finishStartingGame();
}

void GameModel::startGameInParts() {
    if (getShip() || _starting)
        return;
    _starting = loadGame();
    // No tick of the clock may meet a game that is half loaded.
    times.hold(true);
}

bool GameModel::continueStartingGame() {
    if (!_starting)
        return false;
    bool isLeft = false;
    try {
        isLeft = _starting->next();
    } catch (...) {
        endStartingGame();
        throw;
    }
    if (!isLeft)
        endStartingGame();
    return isLeft;
}

void GameModel::finishStartingGame() {
    while (continueStartingGame()) {
    }
}

void GameModel::endStartingGame() {
    if (!_starting)
        return;
    _starting.reset();
    times.hold(false);
}

engine::PartedWork GameModel::loadGame() {
    // The last part of the ship and the galaxy, which puts them in place, and all that changes
    // the game or its saves come in one part, so that a game killed while it loads finds its
    // saves as they were, and nothing meets a game that is half there.
    for (engine::PartedWork loading = objects.startGame(); loading.next();)
        co_await engine::PartedWork::pause;
    loadMainResources();
    objects.checkPlanetSystemSaves();
    events.startGame();
    events.moveTimesBack(times.mendClockFault());
    times.startGame();
    mails.startGame();
    getShip()->jumper().addIdledResources();
    updateGamePanelValues(true);
    updateGalaxy();
    saveShip();
    updateGameIfNeeded();
    server.doLogin();
}

void GameModel::loadMainResources() {
    // One amount that cannot be read costs only itself: the others are kept, and so is the file.
    Record held = MainResources::startValues();
    if (const auto found = saves.findObject(saveFiles::mainResources); found && found->isMap()) {
        held = MainResources::mended(*found);
        saves.keepIfLoadedInPart(saveFiles::mainResources, *found, held);
    } else if (found) {
        saves.setAside(saveFiles::mainResources);
    }
    _mainResources.load(held);
    _mainResources.holdToCaps(*getShip());
}

void GameModel::removeGameData() {
    endStartingGame();
    _host->endGame();
    _mainResources.clear();
    mails.renewLifetime();
    events.removeGameData();
    objects.removeGameData();
    saves.removeFile(saveFiles::mainResources);
    times.restart();
    if (globals.sidemenu)
        globals.sidemenu->clearNotifications();
}

void GameModel::addStartingSoldiers() {
    GameModule& hold = getShip()->stock();
    for (const std::string id : startingSoldiers) {
        const bool isHeld = std::ranges::any_of(
            hold.objects(lists::soldiers), [&id](const auto& unit) { return unit->id() == id; });
        if (const auto soldier = isHeld ? nullptr : objects.gameUnit({.id = id}, "soldiers"))
            hold.addObjectForOption(soldier, lists::soldiers);
    }
    saveShip();
}

bool GameModel::addMissingUnits(const std::vector<ObjectData>& units) {
    GameModule& hold = getShip()->stock();
    bool didAdd = false;
    for (const ObjectData& entry : units)
        if (const auto unit = hold.findObject(entry.uniqId) ? nullptr : objects.gameUnit(entry))
            didAdd |= hold.addObjectForOption(unit, unit->unitType());
    return didAdd;
}

void GameModel::restoreUnitsForNewgame() {
    const auto oldShip = getShip() ? getShip() : objects.gameShips();
    const std::vector<ObjectData> kept = immortalUnitsOf(*oldShip);

    removeGameData();
    for (const ObjectData& unit : kept)
        objects.claimUniqId(unit.uniqId);
    startGame();
    if (oldShip->id() != getShip()->id())
        changeShip(oldShip->id());
    addMissingUnits(kept);
    addStartingSoldiers();
}

bool GameModel::changeShip(const std::string& newShipId) {
    const auto oldShip = getShip();
    const auto model = objects.build<ShopGameShip>({.id = newShipId}, "shopships");
    if (!oldShip || !model)
        return false;
    auto newShip = objects.gameShip(refitted(oldShip->saveData(), *model));
    if (!newShip)
        return false;

    // An upgrade that is under way was paid for the old hull.
    while (const auto upgrade = oldShip->checkActiveEvents().upgradeEvent)
        upgrade->deleteEventAndSave();
    objects.replaceShip(std::move(newShip));
    saveShip();
    updateGamePanelValues(true);
    return true;
}

void GameModel::saveShip() {
    objects.saveShip();
    saveMainResources();
}

void GameModel::saveMainResources() {
    saves.saveObject(saveFiles::mainResources, _mainResources.dataForSave());
}

void GameModel::saveAll() {
    saveShip();
    saveGalaxy();
    savePlanetSystem();
    events.saveEvents();
    times.saveLatestSeen();
}

} // namespace orbivane
