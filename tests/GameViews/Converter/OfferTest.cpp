/*
 * Pins down the offer made before anything is paid: price, chance, yield and the limits on
 * changing the power. `load()` and `lowerPower()` set up a state, and `calculateConvertation()` is
 * then read without converting. The power tests try amounts one short of the limit and exactly on
 * it, and they cover the count of refusals, which is shared between view models. The last test
 * calls the free function directly, with no view model involved.
 */
#include "GameViews/Converter/ConverterTest.hpp"

namespace orbivane::converter {
namespace {

// A missing or unfit item bars conversion, but a chance of 0 does not: at 5 energy both the
// soldier's upgrade and the capsule can still be started. Twelve steps go past the lowest power,
// which is 5 energy here and 4 minerals for the robot's repair. Only the first price is compared.
TEST_F(ConverterTest, PriceAndChanceFollowActionItemAndPower) {
    struct Case {
        Object object;
        Object item;
        int stepsDown;
        Resource price;
        double chance;
        bool canConvert = true;
    };
    const Object gray = give(lists::partners, {.id = "23", .classKey = "gray"});
    const Case cases[] = {
        {soldier(), component("1"), 0, {features::energy, -50}, 90},
        {soldier(), component("1"), 12, {features::energy, -5}, 0},
        {soldier(), nullptr, 0, {features::energy, -50}, 0, false},
        {soldier(), component("6"), 0, {features::energy, -50}, 90, false}, // Too many medals
        {soldier(), component("1", "3"), 0, {features::energy, -50}, 90},   // Just enough room
        {gray, nullptr, 2, {features::food, -40}, 0, false},
        {model().hero(), component("9"), 5, {features::food, -25}, 40},
        {wreck("beast", "4"), nullptr, 2, {features::energy, -40}, 80},
        {wreck("beast", "4"), reagent("7"), 2, {features::energy, -40}, 75},
        {capsule(), nullptr, 0, {features::energy, -50}, 0, false},
        {capsule(), reagent("6"), 0, {features::energy, -50}, 80},
        {capsule(), reagent("6"), 9, {features::energy, -5}, 0},
        {wreck("soldiers", "2"), nullptr, 1, {features::minerals, -36}, 90},
        {wreck("soldiers", "2"), nullptr, 12, {features::minerals, -4}, 10},
    };
    for (const Case& example : cases) {
        // Names the index of the failing case in the test output.
        SCOPED_TRACE(&example - cases);
        load(example.object, example.item);
        lowerPower(example.stepsDown);
        const Offer offer = rules.calculateConvertation();
        EXPECT_EQ(offer.prices.front(), example.price);
        EXPECT_EQ(offer.chanceValue, example.chance);
        EXPECT_EQ(rules.canConvert(), example.canConvert);
    }
}

// Full power multiplies the metals by 1.5 and half power by 1, and the range spans a tenth either
// way: 40 gives 60, shown as 54-66, and 20 at half power gives 18-22. Reagent 1 lifts 20 at full
// power from 30 to 42, shown as 38-46. A trace of 0.2 still shows at least 1, while an empty
// container shows a plain 0 even with the reagent.
TEST_F(ConverterTest, AContainersYieldGrowsWithPowerAndReagent) {
    const std::tuple<double, Object, int, std::string> cases[] = {
        {20, nullptr, 5, "18-22"},      {40, nullptr, 0, "54-66"}, {0.2, nullptr, 9, "1-2"},
        {20, reagent("1"), 0, "38-46"}, {0, reagent("1"), 0, "0"},
    };
    for (const auto& [metals, item, stepsDown, shown] : cases) {
        load(container(metals), item);
        lowerPower(stepsDown);
        EXPECT_EQ(rules.calculateConvertation().resources.front().text(), shown);
    }
}

TEST_F(ConverterTest, AYieldWhoseTopEndFindsNoRoomIsNamedButStillConverts) {
    load(container(20));
    const double cap = model().mainResourceCap(features::metals);
    const int high = rules.calculateConvertation().resources.front().high;
    // Room for exactly the top of the range is enough, and one less names the resource. It is only
    // a notice, so converting stays possible even with no room at all.
    for (const auto& [room, crowded] : {std::pair{high, false}, {high - 1, true}, {0, true}}) {
        setAmount(features::metals, cap - room);
        using Names = std::vector<ResourceType>;
        EXPECT_EQ(rules.yieldsWithoutRoom(rules.calculateConvertation()),
                  crowded ? Names{features::metals} : Names{})
            << room;
        EXPECT_TRUE(rules.canConvert()) << room;
    }
}

TEST_F(ConverterTest, TheSecondRefusalInARowOpensTheDialogEvenInAnotherWindow) {
    const Object box = container(5);
    load(box);
    lowerPower(2);
    setAmount(features::energy, 44);
    EXPECT_FALSE(rules.incPowerValue(10));
    EXPECT_TRUE(requests.empty());

    ConverterViewModel other;
    // Both models record into the same list of requests, so a dialog opened by either one is
    // counted.
    other.navigate = rules.navigate;
    other.setContainer(box);
    other.incPowerValue(-20); // An accepted step starts the count again.
    EXPECT_FALSE(other.incPowerValue(10));
    EXPECT_TRUE(requests.empty());
    // The other window's refusal was the first in a row and this is the second, so the dialog
    // opens. Opening it starts the count again, which is why the next refusal adds no request.
    EXPECT_FALSE(rules.incPowerValue(10));
    EXPECT_FALSE(rules.incPowerValue(10));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].view, views::dialog);

    // 45 is the least that is accepted here, as 44 was refused above. The accepted step reaches
    // full power, so the next one passes even with no energy.
    setAmount(features::energy, 45);
    EXPECT_TRUE(rules.incPowerValue(10));
    setAmount(features::energy, 0);
    EXPECT_TRUE(rules.incPowerValue(10)) << "Full power is never refused";
}

TEST_F(ConverterTest, TheHeroNeedsFoodForTheWholePowerAndEnergyToo) {
    load(model().hero());
    lowerPower(5);
    // The first two cases are one short of food and one short of energy. A refusal leaves the
    // power alone, so each case tries the same step; the accepted one comes last because it
    // changes the power.
    for (const auto& [food, energy, isAccepted] :
         {std::tuple(59, 30, false), std::tuple(60, 29, false), std::tuple(60, 30, true)}) {
        setAmount(features::food, food);
        setAmount(features::energy, energy);
        EXPECT_EQ(rules.incPowerValue(10), isAccepted);
    }
}

TEST_F(ConverterTest, ARepairStepPastTheCostIsRedrawn) {
    load(wreck("soldiers", "2"));
    // The power goes from 40 to 38.5, and adding 4 would pass the cost, so it stops at 40. The
    // listener is connected after this step, so it counts only the second one.
    rules.incPowerValue(-1.5);
    int redraws = 0;
    rules.powerChanged.connect(rules, [&] { ++redraws; });
    rules.incPowerValue(4);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(rules.calculateConvertation().prices.front(), Resource(features::minerals, -40));
}

TEST_F(ConverterTest, ARobotWithoutRepairDataIsRebuiltWholeForNothing) {
    // The capsule stands for an object without repair data. Even with no power put in, the chance
    // must come out as 100 and each price as zero.
    const Offer offer =
        calculateConvertation({.object = capsule(), .action = Action::repair, .power = 0}, {});
    EXPECT_EQ(offer.chanceValue, 100);
    for (const Resource& price : offer.prices)
        EXPECT_EQ(price.getValue(), 0);
}

} // namespace
} // namespace orbivane::converter
