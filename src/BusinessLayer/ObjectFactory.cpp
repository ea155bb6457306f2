/*
 * Builds game objects from entries: the class key picks a data file and a maker, the entry's id
 * picks the definition in that file, and the maker receives both the definition and the saved
 * params. Definition files are loaded on first use and kept in `_jsonDatas`. `_usedUniqIds` holds
 * the identities already taken. Methods that take a whole save reserve its identities before they
 * build, so that a newly drawn one cannot equal one that a later entry carries.
 */
#include "BusinessLayer/ObjectFactory.hpp"

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Utils/Common.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {

namespace {

/// So wide that units from an account or an earlier game do not meet their identity here either.
constexpr int highestUniqId = 2'000'000'000;

using Maker = std::function<std::shared_ptr<GameObject>(const DefinitionData&, const Record&)>;

// Pairs the file that holds a class's definitions with the function that constructs its objects.
struct ObjectClass {
    std::string dataPath;
    Maker make;
};

template <typename T, typename... Extras>
Maker makerOf(Extras... extras) {
    // The extras are copied into the maker. A unit kind comes wrapped in std::cref, so only the
    // reference is copied and the kind itself must outlive the maker.
    return [=](const DefinitionData& data, const Record& currentParams) {
        return std::make_shared<T>(data, currentParams, extras...);
    };
}

Maker makerOfUnit(const UnitKind& kind) {
    if (kind.unitType == ResourceTypes::apartments::persons)
        return makerOf<GameUnitPerson>(std::cref(kind));
    if (kind.unitType == ResourceTypes::stock::workers)
        return makerOf<GameUnitDroidWorker>(std::cref(kind));
    if (kind.unitType == ResourceTypes::stock::soldiers)
        return makerOf<GameUnitDroidSoldier>(std::cref(kind));
    if (kind.unitType == ResourceTypes::stock::spacesuits)
        return makerOf<GameUnitSpacesuit>(std::cref(kind));
    // Kinds without a class of their own become plain units.
    return makerOf<GameUnit>(std::cref(kind));
}

// Built on the first call and shared afterwards. The transparent comparison lets `find` take a
// string_view without making a string of it.
const std::map<std::string, ObjectClass, std::less<>>& objectClasses() {
    static const auto all = [] {
        std::map<std::string, ObjectClass, std::less<>> classes = {
            {"ships", {"Units/Ships_v3", makerOf<GameShip>()}},
            {"shopships", {"Units/Ships_v3", makerOf<ShopGameShip>()}},
            {"galaxy", {"Galaxy/Galaxy", makerOf<GameGalaxy>()}},
            {"reagents", {"Resources/Reagents_v3", makerOf<GameReagent>()}},
            {"containers", {"Resources/Containers", makerOf<GameContainer>()}},
            {"weapons", {"Resources/Weapons_v3", makerOf<GameWeapon>()}},
            {"ore", {"Resources/Ore", makerOf<GameOre>()}},
            {"elements", {"Resources/Elements", makerOf<GameElement>()}},
            {"freezed", {"Resources/Freezed", makerOf<GameFreezed>()}},
            {"components", {"Resources/Components_v3", makerOf<GameComponent>()}},
        };
        // This must stay a reference: the maker keeps referring to the kind, and a copy made for
        // the loop would be gone after its step. A kind named like a key above would replace that
        // entry.
        for (const UnitKind& kind : unitKinds())
            classes[std::string(kind.unitType.name())] = {kind.dataPath, makerOfUnit(kind)};
        return classes;
    }();
    return all;
}

/// What each hole of a planet starts with: the system's ore, in the shares of the planet's type.
OreAmounts holeOreOf(const PlanetType* type, double systemCapacity) {
    // Shares are percentages of the system's capacity: 5000 with a share of 20 gives 1000. A
    // planet without a known type gets no ore.
    OreAmounts ore = type ? type->oreData() : OreAmounts();
    for (auto& [kind, pieces] : ore) {
        for (auto& [typeId, share] : pieces)
            share = systemCapacity * share / 100;
    }
    return ore;
}

std::shared_ptr<const BaseDialog> dialogFrom(const Record& record) {
    return record.isMap() ? std::make_shared<BaseDialog>(record) : nullptr;
}

/// A root is built by its own class, whatever its record claims to be.
ObjectData rootEntry(const Record& saved) {
    ObjectData entry = ObjectData::fromRecord(saved);
    // With the key empty, `gameUnit` uses the class that its caller names.
    entry.classKey.clear();
    return entry;
}

} // namespace

template <typename Make>
std::shared_ptr<GameObject> ObjectFactory::buildFrom(const std::string& dataPath,
                                                     const ObjectData& entry, Make make) {
    const Record& file = getJsonData(dataPath);
    const Record& params = file["objects"][entry.id];
    const DefinitionData data{entry.id, entry.typeId, entry.uniqId, params, file["updates"]};
    // Fails only when the definition lists types and the entry names one that is not among them.
    // An entry without a typeId passes.
    const bool lacksType = params.has("types") && !entry.typeId.empty() && data.typeInfo().isNull();
    if (params.isNull() || lacksType)
        return nullptr;
    return make(data, entry.params);
}

std::shared_ptr<GameObject> ObjectFactory::gameUnit(const ObjectData& entry,
                                                    std::string_view classKey) {
    // The entry's own class wins over the one passed in, which serves as the default. An unknown
    // key gives null.
    const auto found = objectClasses().find(entry.classKey.empty() ? classKey : entry.classKey);
    if (found == objectClasses().end())
        return nullptr;
    return buildFrom(found->second.dataPath, entry, found->second.make);
}

ObjectList ObjectFactory::gameUnits(const Record& objectsData, std::string_view classKey) {
    reserveUniqIds(objectsData);
    ObjectList objects;
    for (const Record& entry : objectsData.elements()) {
        // Entries that cannot be built are skipped, so the result may be shorter than the record
        // and positions need not match.
        if (auto object = gameUnit(ObjectData::fromRecord(entry), classKey))
            objects.push_back(std::move(object));
    }
    return objects;
}

// Goes past the registry's maker, which has no mount to pass on, and borrows only its file path.
// The static cast holds because this maker constructs nothing but a GameWeapon; a null result
// stays null.
std::shared_ptr<GameWeapon> ObjectFactory::gameWeapon(const ObjectData& entry,
                                                      const WeaponMount& mount) {
    return std::static_pointer_cast<GameWeapon>(
        buildFrom(objectClasses().at("weapons").dataPath, entry, makerOf<GameWeapon>(mount)));
}

std::shared_ptr<GameShip> ObjectFactory::gameShip(const Record& saved) {
    reserveUniqIds(saved);
    return build<GameShip>(rootEntry(saved), "ships");
}

std::shared_ptr<GameGalaxy> ObjectFactory::gameGalaxy(const Record& saved) {
    reserveUniqIds(saved);
    return build<GameGalaxy>(rootEntry(saved), "galaxy");
}

ById<GameSpaceBodyPlanet> ObjectFactory::planetSystemData(const GameGalaxy& galaxy,
                                                          const std::string& planetSystemId,
                                                          const Record& saved) {
    const auto system = galaxy.planetSystem(planetSystemId);
    if (!system)
        return {};
    reserveUniqIds(saved);

    const Record noUpdates;
    ById<GameSpaceBodyPlanet> planets;
    for (const auto& [id, entry] : getJsonData("Galaxy/PlanetSystem_" + planetSystemId).items()) {
        // The system's file decides which planets exist and the save only adds their state. A
        // planet that was never saved starts with an empty state, and a saved one that the file
        // lacks is left out.
        const Record& state = saved["capacity"][id];
        const auto type = galaxy.planetTypeForId(idFromRecord(entry["viewParams"]["view"]));
        planets[id] = std::make_shared<GameSpaceBodyPlanet>(
            DefinitionData{id, "", idFromRecord(state["uniqId"]), entry, noUpdates},
            state["params"], holeOreOf(type.get(), system->maxValue(features::capacity)));
    }
    return planets;
}

// Files

std::shared_ptr<const BaseDialog> ObjectFactory::getDialogById(const std::string& id) const {
    return dialogFrom(ObjectHost::current().loadDataFile("Dialogs/Dialog_" + id));
}

std::shared_ptr<const BaseDialog> ObjectFactory::getBookById(const std::string& id) const {
    const Record file = ObjectHost::current().loadDataFile("Books/" + id);
    if (id != "Manual")
        return dialogFrom(file);
    // The manual holds one dialog per language, and a language that it lacks falls back to
    // English. Other books are a single dialog.
    return dialogFrom(file[file.has(localesLanguage()) ? localesLanguage() : "en"]);
}

// Asks the host on each call, as the dialogs and books do, and leaves nothing in `_jsonDatas`.
Record ObjectFactory::getShopData() const {
    return ObjectHost::current().loadDataFile("Shop_v3");
}

// A null entry means not loaded yet, so a file that comes back null is asked for again next time.
// The answer refers into the cache.
const Record& ObjectFactory::getJsonData(const std::string& dataPath) {
    Record& file = _jsonDatas[dataPath];
    if (file.isNull())
        file = ObjectHost::current().loadDataFile(dataPath);
    return file;
}

// Identities

std::string ObjectFactory::claimUniqId(const std::string& saved) {
    // A saved id is accepted even if it is already in the set, as `reserveUniqIds` will usually
    // have put it there. Treating that as a clash would change the identity of a loaded object.
    if (!saved.empty())
        return *_usedUniqIds.insert(saved).first;
    for (;;) {
        const auto [id, isNew] =
            _usedUniqIds.insert(std::to_string(engine::random().between(1, highestUniqId)));
        // Draws again until the id is new to the set, and has then already reserved it.
        if (isNew)
            return *id;
    }
}

// Walks maps and lists to any depth, so the ids of objects held inside others are found too. Ids
// are compared as text: 42 and "42" are the same one.
void ObjectFactory::reserveUniqIds(const Record& record) {
    if (const auto id = record["uniqId"].toText())
        _usedUniqIds.insert(*id);
    for (const auto& [key, part] : record.items())
        reserveUniqIds(part);
    for (const Record& part : record.elements())
        reserveUniqIds(part);
}

// Fixed tables

std::map<std::string, std::string> ObjectFactory::objectClassRegistry() {
    // Several keys may share one path, as `ships` and `shopships` do.
    std::map<std::string, std::string> paths;
    for (const auto& [classKey, objectClass] : objectClasses())
        paths[classKey] = objectClass.dataPath;
    return paths;
}

std::vector<RigData> ObjectFactory::rigsToPreload() {
    std::vector<RigData> rigs;
    for (int folder : {1, 2, 3, 4, 5, 6, 7})
        rigs.push_back(ShipObject::rigInFolder(std::to_string(folder)));

    const auto addUnits = [&](const char* classKey, std::initializer_list<int> folders) {
        // Each class key passed here must be one that `findUnitKind` knows, since its answer is
        // dereferenced at once.
        for (int folder : folders)
            rigs.push_back(findUnitKind(classKey)->rigData(std::to_string(folder)));
    };
    addUnits("soldiers", {1, 2, 3, 4, 6, 9, 10, 12, 26, 27, 28, 29, 30, 31, 32, 33});
    addUnits("spacesuits", {1, 2, 3, 5, 6, 8, 10, 11, 12, 13});
    addUnits("workers", {1});

    const auto addProp = [&](const std::string& folder, const std::string& name) {
        rigs.push_back({.fileName = "GameResources/animations/" + folder + "/",
                        .atlasFile = name + "@2x.atlas",
                        .jsonFile = name + ".json"});
    };
    addProp("presents", "present-1");
    addProp("presents", "present-2");
    addProp("stock", "ani");
    return rigs;
}

} // namespace orbivane
