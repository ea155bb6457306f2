/*
 * Checks the catalogue checks against the real content of the source tree. The shipped data must
 * pass as it is; then one value at a time is spoilt in a copy, and the report must blame the
 * expected file and key. The last test drops the blanket excuse for missing things, so that the
 * report turns into a list of the images, rigs, sounds and texts that the entries ask for. The
 * content is read once and shared, and edits are made only on copies.
 */
#include "Engine/Core/Strings.hpp"
#include "bake/checks/catalogue/Catalogue.hpp"
#include "support/TestDirectories.hpp"

#include <gmock/gmock.h>

namespace bake {
namespace {

using engine::Record;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const DataFiles& shippedData() {
    // Read at the first call and kept for the whole program, as the slips below need the same data
    // dozens of times. The report of this reading is dropped; the first test makes sure that
    // something was read.
    static const DataFiles data = [] {
        Report report;
        return readData(Path(testing_support::sourceDirectory()) / "content", report);
    }();
    return data;
}

// The content holds data alone, without outputs, rigs or texts. The default excuse "*" therefore
// keeps missing things out of the result, and an empty list of excuses lets them in.
std::vector<std::string> faultsOf(const DataFiles& data, std::vector<std::string> excuses = {"*"}) {
    const Content content = {.data = data, .excuses = std::move(excuses)};
    Report report;
    Checker check(content, report);
    checkCatalogue(check);
    return report.errors();
}

/// One slip of an editor's hand, and the key that must be blamed: the edited one unless named.
struct Slip {
    // The name in the content without "data/" and ".json", which the expected message adds.
    std::string file;
    // The path to the value, with dots between the steps; a step into a list is an index from 0.
    std::string key;
    // The JSON that takes the place of the old value, so a text needs its own quotes: "40" is the
    // number 40, and R"("99")" is a text.
    std::string json;
    std::string blamed = {};
};

DataFiles dataWith(const Slip& slip) {
    DataFiles data = shippedData();
    // Walks from the root of the file to the value. The record decides how a step is read: "1" is
    // an index if the record reached so far is a list, and a key if it is a map. With
    // "objects.1.price.minerals" the last step lands on minerals, and the parsed JSON overwrites
    // just that value.
    Record* place = &data.at(slip.file);
    for (const std::string& step : engine::splitAt(slip.key, '.'))
        place = place->isList() ? &place->editElements().at(std::stoul(step)) : &place->edit(step);
    *place = Record::parse(slip.json).value();
    return data;
}

TEST(CatalogueChecks, AcceptTheShippedCatalogue) {
    // Without this, an empty result from a wrong directory would let the next expectation pass
    // with nothing checked.
    ASSERT_TRUE(shippedData().contains("StartShips_v3"));
    EXPECT_THAT(faultsOf(shippedData()), testing::IsEmpty());
}

TEST(CatalogueChecks, NameTheFileAndKeyOfEachSlip) {
    const std::string soldiers = "Units/Soldiers_v3";
    const std::string ships = "Units/Ships_v3";
    const std::string weapons = "Resources/Weapons_v3";
    const std::string hold = "objects.1.capacity.stock.updates.features.";
    const std::string missions = "objects.1.missions.";
    const std::string galaxy = "objects.1.capacity.";
    const std::string battle = "galaxy.1.planetSystems.1.battle.1.results.0.eventParams.";
    // Each row is file, key and new JSON. A fourth entry is needed where the fault surfaces at
    // another key than the edited one: without armor.inc, the blame falls on armor.values.2, and
    // with values for levels 2 and 4 only, it falls on values.3. The keys are those of the shipped
    // content, so a change to that content can call for a change here.
    const Slip slips[] = {
        // Amounts and prices
        {soldiers, "objects.1.features.armour", "40"},
        {soldiers, "objects.1.features.armor", R"("30:50")"},
        {soldiers, "objects.1.features.armor", R"("forty")"},
        {soldiers, "objects.1.price.minerals", "60"},
        {soldiers, "objects.1.convertation.repairResources.metals", "-5"},
        {"Shop_v3", "surprises.objects.0.objects.0.result.features.food", R"("9:5")"},
        {"Shop_v3", "surprises.objects.0.objects.0.result.features.food", R"("1:2,3")"},
        // Levels
        {ships, hold + "life", R"({"count": 0})"},
        {ships, hold + "armor.price", "null"},
        {ships, hold + "armor.price.inc.metals", "null"},
        {ships, hold + "armor.price.inc.metals", "10"},
        {ships, hold + "armor.inc", "null", hold + "armor.values.2"},
        {ships, hold + "armor.time", R"({"times": {"3": 45}})", hold + "armor.time.times.2"},
        {ships, hold + "metals.count", "9", "objects.1.capacity.jumper.updates.features.energy"},
        {ships, "updates.time.inc", "null"},
        {"Resources/Containers", "updates", "null", "updates.time"},
        // Weapons
        {weapons, "objects.19.types.1.features.damage", R"("12~8")"},
        {weapons, "objects.19.types.1.features.damage", "10"},
        {weapons, "objects.19.types.1.info.attack", "null"},
        {weapons, "objects.19.types.1.info.accuracy", "[100]"},
        {weapons, "objects.22.types.1.info.deliveredData.option", R"("defence")"},
        {weapons, "objects.22.types.1.info.deliveredData.turns", "null"},
        {weapons, "objects.2.types.1.updates.features.energy.count", "9",
         "objects.2.types.1.updates.features.energy"},
        // Units and ships
        {soldiers, "objects.1.weaponsStandart.0.id", "19"},
        {soldiers, "objects.1.weaponsStandart.0.typeId", R"("99")"},
        {soldiers, "objects.2.weaponsStandart.1", R"({"id": "20", "typeId": "2"})"},
        {soldiers, "objects.1.convertation.updateComponents.0", R"("99")"},
        {"Units/Workers_v3", "objects.1.containersStandart", "[]"},
        {"Units/Tiles", "objects.2.weaponsSpecial", "null", "objects.2.weaponsSpecial.0"},
        {"Units/Persons_v3", "objects.1.features.armor", "10"},
        {"Units/Persons_v3", missions + "winBattles.values", R"({"2": 1, "4": 9})",
         missions + "winBattles.values.3"},
        {"Units/Persons_v3", missions + "winBattles.values.3", "1"},
        {"Units/Persons_v3", missions + "visitPlanetSystems.values", R"({"2": 9})",
         missions + "visitPlanetSystems"},
        {ships, "objects.3.weaponsStandart.1", R"({"id": "19", "typeId": "1"})"},
        {"StartShips_v3", "ships.1.params.capacity.modules.apartments.params.capacity.persons",
         "[]"},
        // Items
        {"Resources/Components_v3", "objects.1.types.1.features.life", "5",
         "objects.1.types.1.features"},
        {"Resources/Components_v3", "objects.9.types.3", "null"},
        {"Resources/Freezed", "objects.1.types.1.features.crash", "null"},
        {"Resources/Freezed", "objects.1.types.1.capacity.gray.0.id", R"("99")"},
        // The galaxy and the shop
        {"Galaxy/Galaxy", galaxy + "planetSystems.12", "null"},
        {"Galaxy/Galaxy", galaxy + "planetTypes.1.params.ore.stones.99", "10"},
        {"Galaxy/PlanetSystem_1", "1.viewParams.view", R"("99")"},
        {"Galaxy/PlanetSystem_1", "1.pomps", "{}", "1.holes"},
        {"Galaxy/PlanetSystem_1", "2.holes.2", "null"},
        {"Shop_v3", "robots.objects.0.id", R"("99")"},
        {"Shop_v3", "reagents.objects.5.result.stock.0.reagents.0.id", R"("7")",
         "reagents.objects.5"},
        // Battles
        {"CircsEvents", battle + "map", R"("moon")"},
        {"CircsEvents", battle + "gameType", R"("robberMode")"},
        {"CircsEvents", battle + "tiles.0.id", R"("mountain_9")"},
        {"CircsEvents", battle + "tiles.0.params.position", R"("7,1")"},
        {"CircsEvents", battle + "enemies.beast.0.id", R"("99")"},
        {"CircsEvents", battle + "enemies.beast.0.params.position", R"("2,2")"},
        {"CircsEvents", battle + "enemies", "{}"},
    };
    for (const Slip& slip : slips) {
        const std::string& key = slip.blamed.empty() ? slip.key : slip.blamed;
        // Every slip starts from a fresh copy, so slips do not add up. The colon after the key
        // makes the match exact: a fault at "objects.1.price" does not satisfy a row that expects
        // "objects.1.price.minerals". Further faults are allowed, because one slip may upset
        // several checks.
        EXPECT_THAT(faultsOf(dataWith(slip)),
                    Contains(StartsWith("data/" + slip.file + ".json: " + key + ":")))
            << slip.key << " = " << slip.json;
    }
}

TEST(CatalogueChecks, AskForWhatTheEntriesWillLoad) {
    // With no excuses and no outputs in the content, whatever an entry asks for is reported as
    // missing, so the faults show the needs.
    const auto faults = faultsOf(shippedData(), {});
    for (const char* need : {
             "image interface/shop/shop-machinery-spacesuit-10@2x.png",
             "image units/gray/23/avatar.png",
             "image planets/1_runner-ground@2x.png",
             "rig units/ships/7/rocket1",
             "sound battle/walk_1",
             "text en spacesuite_10_name (in Interface)",
             "text en body.2 (in Galaxy/PlanetSystem_1)",
             "text en missions.getDamage (in Interface)",
             "text en missions.deed.getDamage (in Interface)",
         })
        EXPECT_THAT(faults, Contains(EndsWith(need)));
    // What an entry never shows is not asked of it, nor a rig that it borrows.
    for (const char* unseen : {"units/gray/28/avatar", "planets/11_runner"})
        EXPECT_THAT(faults, Not(Contains(HasSubstr(unseen))));
    // Entry 23 now takes its figure from 5. The need must still be blamed on entry 23, but name
    // the rig of 5.
    const auto borrowing =
        faultsOf(dataWith({"Units/Gray_v3", "objects.23.viewParams.file", R"("5")"}), {});
    EXPECT_THAT(borrowing, Contains(AllOf(StartsWith("data/Units/Gray_v3.json: objects.23"),
                                          EndsWith("rig units/gray/5/ani"))));
    // Its own rig is no longer asked for once it borrows another.
    EXPECT_THAT(borrowing, Not(Contains(HasSubstr("units/gray/23/ani"))));
}

} // namespace
} // namespace bake
