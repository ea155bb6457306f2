// The catalogue that the game ships, built by the real classes.
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

// Reads the shipped data in place of what the base fixture would load, so a faulty entry in the
// content files fails these tests.
class Catalogue : public ObjectsTest {
protected:
    Record loadDataFile(const std::string& dataPath) override {
        return sourceJson("content/data/" + dataPath + ".json");
    }

    /// Every variant of every entry of every class.
    std::vector<ObjectData> everything() {
        std::vector<ObjectData> all;
        for (const auto& [classKey, dataPath] : ObjectFactory::objectClassRegistry()) {
            const Record& entries = objects.getJsonData(dataPath)["objects"];
            EXPECT_FALSE(entries.empty()) << dataPath;
            for (const auto& [id, entry] : entries.items()) {
                // An entry without types is listed once, with no type id; one with three types is
                // listed three times, once for each.
                if (!entry.has("types"))
                    all.push_back({.id = id, .classKey = classKey});
                for (const auto& [typeId, block] : entry["types"].items())
                    all.push_back({.id = id, .typeId = typeId, .classKey = classKey});
            }
        }
        return all;
    }
};

/// The object itself, and all within it that an upgrade can reach.
ObjectList partsOf(const std::shared_ptr<GameObject>& object) {
    // The object comes first, then its weapons, a ship's modules and its container. The order
    // depends on the object alone, so the lists of an object and of its reloaded copy can be
    // compared place by place.
    ObjectList parts{object};
    if (const auto armed = object->as<ArmedObject>())
        parts.insert(parts.end(), armed->weaponsStandart().begin(), armed->weaponsStandart().end());
    if (const auto ship = object->as<ShipObject>()) {
        for (const auto& [type, module] : ship->modules())
            parts.push_back(module);
    }
    // The object may answer with itself, and it must not be listed twice, or each change would be
    // applied to it twice.
    if (const auto container = object->selfUpdateObjectForType(features::capacity);
        container != object)
        parts.push_back(container);
    return parts;
}

// Collects the maximum of each current option of each part, in the order of `partsOf`, for
// comparing an object with its loaded copy.
Resources maximaOf(const std::shared_ptr<GameObject>& object) {
    Resources maxima;
    for (const auto& part : partsOf(object)) {
        for (const auto& [type, option] : part->currentOptions())
            maxima.push_back(*part->getMaxObjectForOption(type));
    }
    return maxima;
}

using Change = void (*)(GameObject&, ResourceType);

// Stands for a round without a change to the features, so that the first save is taken before any
// upgrade or implant.
void leaveAlone(GameObject&, ResourceType) {}

void upgrade(GameObject& object, ResourceType option) {
    object.finishUpdateForOptionType(option);
}

void implant(GameObject& object, ResourceType option) {
    // The converter works out the new value for an amount of 25, and that text is what the option
    // is then finished with.
    const auto update = object.createInfoOption(option).converterUpdateValue({.amount = 25});
    object.finishUpdateConverter(option, update.updateValueString);
}

void reward(GameObject& object, ResourceType option) {
    object.finishUpdateDialogForOptionType(option);
}

// Beyond building at all, an armed object must have as many weapons as its definition lists, and
// each level of each default option must hold a value that parses.
TEST_F(Catalogue, EveryEntryBuildsWithAllItsWeapons) {
    for (const ObjectData& entry : everything()) {
        // Names the entry in each failure below, since one test runs through the whole catalogue.
        SCOPED_TRACE(entry.toRecord().toJson());
        const auto object = objects.gameUnit(entry);
        ASSERT_TRUE(object);
        if (const auto armed = object->as<ArmedObject>()) {
            const std::string dataPath = ObjectFactory::objectClassRegistry()[entry.classKey];
            const Record& definition = objects.getJsonData(dataPath)["objects"][entry.id];
            EXPECT_EQ(armed->weaponsStandart().size(), definition["weaponsStandart"].size());
        }
        for (const auto& part : partsOf(object)) {
            for (const auto& [type, levels] : part->defaultOptions()) {
                for (const OptionLevel& level : levels)
                    EXPECT_TRUE(level.resource.value().parse()) << type.name();
            }
        }
    }
}

// Runs six rounds of change, save and load on each entry. Implants come both before and after
// upgrades, so that a raised maximum has to survive in either order.
TEST_F(Catalogue, EveryObjectSurvivesSaveAndLoadThroughUpgradesAndRaisedMaxima) {
    for (const ObjectData& entry : everything()) {
        if (entry.classKey == "ore")
            continue;
        // Implants and reagents never change, and save no options.
        const bool isFixed = entry.classKey == "components" || entry.classKey == "reagents";
        auto object = objects.gameUnit(entry);
        for (Change change : {leaveAlone, implant, upgrade, reward, upgrade, implant}) {
            // Fixed objects get an empty list: they are saved and loaded in each round, but not
            // changed.
            for (const auto& part : isFixed ? ObjectList() : partsOf(object)) {
                for (const auto& [type, levels] : part->defaultOptions()) {
                    // Only features go through the round's change; options of other kinds have
                    // their current value raised by 2 in each round, the first included.
                    if (type.parentType() == "features")
                        change(*part, type);
                    else
                        part->incCurrentValueForOption(2, type);
                }
            }
            const auto loaded = reloaded(object, entry.classKey);
            ASSERT_EQ(loaded->dataForSave(), object->dataForSave());
            // The maxima are compared on their own, so that a loaded object whose save matches but
            // whose limits differ still fails.
            ASSERT_EQ(maximaOf(loaded), maximaOf(object)) << entry.toRecord().toJson();
            // The next round goes on from the loaded object, so a loss that shows only after
            // several saves can come to light.
            object = loaded;
        }
    }
}

TEST_F(Catalogue, TheStartingShipSurvivesWithEverythingInItsHold) {
    ship = objects.gameShip(loadDataFile("StartShips_v3")["ships"]["1"]);
    // Ends the test here when the ship has no hero, before the hold is filled.
    ASSERT_TRUE(hero());
    for (const ObjectData& entry : everything()) {
        // Units go in as trophies, and other objects into the stock list named after their class;
        // a class with neither is left out.
        if (findUnitKind(entry.classKey))
            ship->stock().addObjectForOption(objects.gameUnit(entry),
                                             ResourceTypes::stock::trophies);
        else if (const auto list = ResourceTypes::find("stock", entry.classKey))
            ship->stock().objects(list).push_back(objects.gameUnit(entry));
    }
    // The save is written out as text and parsed again, so the comparison also covers what JSON
    // text can carry.
    EXPECT_EQ(objects.gameShip(json(ship->saveData().toJson()))->saveData(), ship->saveData());
}

TEST_F(Catalogue, EverySystemHasPlanetsThatKeepTheirProgress) {
    const auto galaxy = objects.gameGalaxy(loadDataFile("StartGalaxy")["galaxy"]["1"]);
    ASSERT_EQ(int(galaxy->planetSystems().size()), GameGalaxy::countOfPlanetSystems());
    for (const auto& [systemId, system] : galaxy->planetSystems()) {
        // Changes the system before the galaxy is saved at the end, so that the last comparison
        // covers progress and not just a fresh galaxy.
        system->incCurrentValueForOption(1, features::visits);
        Record save;
        // The empty record builds the planets without progress. Each is then changed, its holes
        // too, and its save is kept under its id.
        for (const auto& [id, planet] : objects.planetSystemData(*galaxy, systemId, {})) {
            EXPECT_TRUE(galaxy->planetTypeForId(planet->viewParams().view));
            planet->incCurrentValueForOption(2, features::visits);
            for (const auto& [holeId, hole] : planet->holes()) {
                hole->incCurrentValueForOption(1, features::researched);
                hole->takeOre(ResourceTypes::ore::stones, "1");
            }
            save.edit("capacity").set(id, planet->dataForSave());
        }
        // Without this a system with no planets would pass, as the loop below would have nothing
        // to compare.
        ASSERT_FALSE(save.empty()) << systemId;
        for (const auto& [id, planet] : objects.planetSystemData(*galaxy, systemId, save))
            EXPECT_EQ(planet->dataForSave(), save["capacity"][id]);
    }
    EXPECT_EQ(objects.gameGalaxy(galaxy->saveData())->saveData(), galaxy->saveData());
}

TEST_F(Catalogue, TheMissionsGiveEnoughMedalsForAnAdmiral) {
    const auto captain = build<GameUnitPerson>("persons", {.id = "1"});
    int medals = 0;
    for (ResourceType mission : missions::types)
        medals += captain->totalLevelsInDefaultOption(mission) - 1;
    EXPECT_GE(medals, ResourceTypes::ranks::admiral.medals());
}

TEST_F(Catalogue, EveryTypeThatScreensNameHasATitle) {
    // Only the English texts are looked at.
    const Record texts = sourceJson("content/text/en/Interface/resources.json");
    for (const char* category : {"features", "missions", "characters", "ranks"}) {
        for (ResourceType type : ResourceTypes::typesOf(category))
            EXPECT_TRUE(texts.has(type.title())) << type.title();
    }
}

} // namespace
} // namespace orbivane
