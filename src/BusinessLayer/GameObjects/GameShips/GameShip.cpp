/*
 * Assembles a ship from its modules and gathers their saves into its own. Modules are built from
 * the ship's definition and the matching part of its save, then kept by type, which is also how
 * they are looked up and written back. The player's ship uses specialised modules and runs the
 * timers of the drive and the hero from construction until it is destroyed or `stopTimers` is
 * called. A ship in the shop has plain modules and starts no timers. Upgrade events are matched to
 * a ship through its upgradable parts.
 */
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {

namespace {

namespace ship = ResourceTypes::ship;

/// Builds a module of class `T` from its part of the ship's entry and of the ship's save.
template <typename T, typename... Extras>
std::shared_ptr<T> buildModule(ResourceType type, const DefinitionData& shipData,
                               const Record& shipParams, Extras... extras) {
    // The same path that `ShipObject::dataForSave` writes; changing one without the other would
    // lose the saved modules.
    const Record& saved = shipParams["capacity"]["modules"][type.name()];
    // The module shares the ship's id and updates, but its identity comes from its own save and
    // its parameters from its own entry.
    const DefinitionData data{shipData.id, "", idFromRecord(saved["uniqId"]),
                              shipData.params["capacity"][type.name()], shipData.updates};
    return std::make_shared<T>(data, saved["params"], extras...);
}

} // namespace

ShipObject::ShipObject(const DefinitionData& data, const Record& currentParams)
    : ArmedObject(std::make_unique<BaseObject>(data), data.params, currentParams) {}

void ShipObject::addModule(std::shared_ptr<GameModule> module) {
    // Read before the move, which leaves `module` null. A second module of the same type replaces
    // the first.
    const ResourceType type = module->moduleType();
    _modules[type] = std::move(module);
}

std::shared_ptr<GameModule> ShipObject::moduleWithType(ResourceType type) const {
    return _modules.contains(type) ? _modules.at(type) : nullptr;
}

ObjectList ShipObject::upgradableParts() const {
    // An entry is null when the ship has no such part, so callers must check each one.
    return {weaponStandart(), moduleWithType(ship::stock), moduleWithType(ship::apartments)};
}

ActiveEvents ShipObject::checkActiveEvents() const {
    // The call is virtual, so a ship in the shop also reports upgrades of its drive. Events form
    // the outer loop: with several upgrades under way, the first in the host's order is reported,
    // whichever part it belongs to.
    const ObjectList upgradable = upgradableParts();
    for (const auto& event : ObjectHost::current().events()) {
        for (const auto& part : upgradable) {
            if (part && event->type() == EventType::upgrade && event->uniqId() == part->uniqId())
                return {.upgradeEvent = event};
        }
    }
    return {};
}

std::string ShipObject::name() const {
    return LOC("ship_" + id() + "_name");
}

std::string ShipObject::avatarPath() const {
    return "GameResources/interface/shop/shop-machinery-ship-" + id() + "@2x.png";
}

RigData ShipObject::rigInFolder(const std::string& folder, RigData settings) {
    settings.fileName = "GameResources/units/ships/" + folder + "/";
    settings.atlasFile = "rocket1@2x.atlas";
    settings.jsonFile = "rocket1.json";
    settings.pace = RigPace::ship;
    // Folder "2" and above get the newer version. A folder whose name is not a number counts as 0
    // and keeps the version given in `settings`.
    if (engine::parseNumber(folder).value_or(0) >= 2)
        settings.rigVersion = newerRigVersion;
    return settings;
}

RigData ShipObject::rigData() const {
    return rigInFolder(artFolder(), viewParams().rigSettings);
}

InfoViewParams ShipObject::infoViewParams() const {
    const ObjectPicture picture{.avatarPath = avatarPath(), .avatarSize = {2000.f / 9, 280}};
    return {.showUpdateButton = true,
            .showRepairButton = true,
            .descriptionView = DescriptionView{.picture = picture}};
}

Record ShipObject::dataForSave() const {
    Record record = ArmedObject::dataForSave();
    Record& modules = record.edit("params").edit("capacity").edit("modules");
    for (const auto& [type, module] : _modules)
        modules.set(type.name(), module->dataForSave());
    return record;
}

// The player's ship

GameShip::GameShip(const DefinitionData& data, const Record& currentParams)
    : ShipObject(data, currentParams) {
    // Built before the hold, which takes both as arguments. It shares these very objects with the
    // ship, so the caps that it raises are those of the ship's own modules.
    const auto drive = buildModule<GameModuleJumper>(ship::jumper, data, currentParams);
    const auto quarters = buildModule<GameModuleApartments>(ship::apartments, data, currentParams);
    addModule(drive);
    addModule(quarters);
    addModule(buildModule<GameModuleStock>(ship::stock, data, currentParams, drive, quarters));
    for (ResourceType type : {ship::converter, ship::bolids})
        addModule(buildModule<GameModule>(type, data, currentParams, type));

    // Timers start once all modules are in place. A ship without a hero is valid and runs the
    // drive's timer alone.
    drive->startEnergyTimer();
    if (const auto captain = hero()) {
        captain->currentRank = captain->rankData().rank.type();
        captain->startLifeTimer();
    }
}

GameShip::~GameShip() {
    stopTimers();
}

void GameShip::stopTimers() {
    jumper().stopEnergyTimer();
    // The hero is shared and can outlive the ship, so his timer is stopped explicitly.
    if (const auto captain = hero())
        captain->stopLifeTimer();
}

GameModuleStock& GameShip::stock() const {
    // The unchecked cast relies on the constructor having stored a `GameModuleStock` under this
    // type. Replacing it through `addModule` with a plain module would break this, and the same
    // goes for the drive and the quarters below.
    return static_cast<GameModuleStock&>(*modules().at(ship::stock));
}

GameModuleJumper& GameShip::jumper() const {
    return static_cast<GameModuleJumper&>(*modules().at(ship::jumper));
}

GameModuleApartments& GameShip::apartments() const {
    return static_cast<GameModuleApartments&>(*modules().at(ship::apartments));
}

GameModule& GameShip::converter() const {
    return *modules().at(ship::converter);
}

GameModule& GameShip::bolids() const {
    return *modules().at(ship::bolids);
}

std::string GameShip::description() const {
    return LOC("ship_" + id() + "_dscrp");
}

// A ship in the shop

ShopGameShip::ShopGameShip(const DefinitionData& data, const Record& currentParams)
    : ShipObject(data, currentParams) {
    // Plain modules do not call `loadLists`, so objects held in a module's save are not built for
    // a ship in the shop.
    for (ResourceType type : moduleTypes)
        addModule(buildModule<GameModule>(type, data, currentParams, type));
}

ObjectList ShopGameShip::upgradableParts() const {
    ObjectList parts = ShipObject::upgradableParts();
    // The drive goes in front, so the order is drive, weapon, hold, quarters. It too may be null.
    parts.insert(parts.begin(), moduleWithType(ship::jumper));
    return parts;
}

std::string ShopGameShip::description() const {
    return LOC("ship_" + id() + "_shop_dscrp");
}

} // namespace orbivane
