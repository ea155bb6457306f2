/*
 * Tests the window of a single unit: which cards it offers for upgrade, how it names two tools
 * that share one option, and what a repair costs and leaves in the save. A unit and components are
 * given to the stock, a view model is made over the unit, and its cards are read back.
 */
#include "GameViews/Ship/InfoViewModel.hpp"

#include "support/game/TestGame.hpp"

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class UnitWindowTest : public GameTest {
protected:
    // Gives the names of the cards whose offer is an upgrade. A card that offers something else,
    // such as a repair, is left out.
    static std::vector<std::string> upgradable(const InfoViewModel& window) {
        std::vector<std::string> names;
        for (const OptionCard& card : window.optionsArray())
            if (window.offerOf(card) == CardOffer::upgrade)
                names.push_back(window.currentOptionName(card).name);
        return names;
    }
};

TEST_F(UnitWindowTest, OffersTheUpgradesThatHeldImplantsAllow) {
    const auto lancer = give(lists::soldiers, {.id = "1"});
    EXPECT_THAT(upgradable(InfoViewModel({.unit = lancer})), IsEmpty());

    // Armour, a gun's damage, and a worker's capacity.
    for (const char* id : {"1", "3", "8"})
        give(lists::components, {.id = id, .typeId = "1"});
    // The third component concerns no option of this soldier, so two upgrades are offered for
    // three components.
    const InfoViewModel window({.unit = lancer});
    EXPECT_THAT(upgradable(window), UnorderedElementsAre("Armour", "Damage"));

    // The window was made before this damage, yet its next answer takes it into account: offers
    // are worked out from the unit as it is now.
    lancer->incCurrentValueForOption(-1, features::armor);
    EXPECT_THAT(upgradable(window), ElementsAre("Damage")) << "a repair comes first";
}

TEST_F(UnitWindowTest, TellsAMedicsTwoToolsApartAndUpgradesOnlyTheFirst) {
    give(lists::components, {.id = "7", .typeId = "1"});
    const InfoViewModel window({.unit = give(lists::soldiers, {.id = "3"})});
    std::vector<std::string> tools;
    for (const OptionCard& card : window.optionsArray())
        if (card.option == features::damage)
            tools.push_back(window.currentOptionName(card).name);
    EXPECT_THAT(tools, UnorderedElementsAre("Repair", "Healing"));
    EXPECT_THAT(upgradable(window), ElementsAre("Repair"));
}

TEST_F(UnitWindowTest, ASuitShowsItsFirstAidBesideItsGunAsTheShopDoes) {
    const InfoViewModel window({.unit = give(lists::spacesuits, {.id = "1"})});
    std::vector<std::string> tools;
    for (const OptionCard& card : window.optionsArray())
        if (card.option == features::damage)
            tools.push_back(window.currentOptionName(card).name);
    // Here the order counts too: the gun comes before the first aid.
    EXPECT_THAT(tools, ElementsAre("Damage", "Healing"));
}

TEST_F(UnitWindowTest, HealingTakesFoodCountsForTheCaptainAndIsSaved) {
    // Only the id is kept, since the object itself does not outlive the kill below.
    const std::string uniqId = give(lists::partners, {.id = "2", .classKey = "gray"})->uniqId();
    {
        // The card and the window hold the unit, so this block lets go of them before the game is
        // killed.
        const OptionCard life{stock().findObject(uniqId), features::life};
        InfoViewModel window({.unit = life.object});
        life.object->setCurrentValueForOption(1, features::life);

        // Without food nothing is healed, and the announcement names food as what is missing.
        setAmount(features::food, 0);
        window.doRepairForOption(life, life.info().repairPriceData());
        EXPECT_EQ(announced.battleResults.back().resources.front().type(), features::food);

        setAmount(features::food, 4);
        window.doRepairForOption(life, life.info().repairPriceData());
    }
    kill();
    launch();
    // Four food took life from 1 to 5, and the same 4 points count towards the mission.
    EXPECT_EQ(stock().findObject(uniqId)->currentValue(features::life), 5);
    EXPECT_EQ(hero().currentValue(missions::healLife), 4);
}

} // namespace
} // namespace orbivane
