/*
 * Checks what the converter lists and what it makes of a choice: the cards under each tab, the
 * reagent rows for the loaded object and the action picked for it. Cards and rows are turned into
 * short strings so that order, stacking and counts can be compared in one go. The action depends
 * on the object, on the tab last passed to `objects()` and on a job that is already running, so
 * the tests set the tab before they load.
 */
#include "GameViews/Converter/ConverterTest.hpp"

namespace orbivane::converter {
namespace {

using testing::ElementsAre;

// A stack is named by its first object, with its size only when there is more than one, as in
// "soldiers-1 x2". An object in a running job gets " busy".
std::vector<std::string> namesOf(const stock::LootStacks& cards) {
    std::vector<std::string> names;
    for (const auto& stack : cards)
        names.push_back(std::string(stack[0]->unitType().name()) + "-" + stack[0]->id() +
                        (stack.size() > 1 ? " x" + std::to_string(stack.size()) : "") +
                        (stack[0]->demounting ? " busy" : ""));
    return names;
}

// Class, type and count, as in "1/2 x2". A count of zero is written out, since an empty row can
// still be listed.
std::vector<std::string> namesOf(const std::vector<SlotRow>& rows) {
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const SlotRow& row : rows)
        names.push_back(row.classId + "/" + row.typeId + " x" + std::to_string(row.count));
    return names;
}

TEST_F(ConverterTest, EachObjectGetsItsAction) {
    const Object unarmoured = give(lists::partners, {.id = "23", .classKey = "gray"});
    // Lost armor alone does not make a partner a wreck: with life left he is upgraded.
    unarmoured->setCurrentValueForOption(0, features::armor);
    const std::tuple<Selection, Object, Action> cases[] = {
        {Selection::t_container, container(5), Action::container},
        {Selection::t_container, capsule(), Action::unfreeze},
        {Selection::t_update, model().hero(), Action::update},
        {Selection::t_update, unarmoured, Action::update},
        {Selection::t_repair, wreck("beast", "4"), Action::demount},
        {Selection::t_repair, wreck("tiles", "1"), Action::demount},
        {Selection::t_container, wreck("soldiers", "1"), Action::repair},
        {Selection::t_demount, wreck("workers", "1"), Action::owndemount},
        {Selection::t_repair, wreck("spacesuits", "1"), Action::repair},
    };
    // The tab matters for broken robots: they are demounted under the demount tab and repaired
    // under the container tab. Beasts and tiles are demounted even under the repair tab.
    for (const auto& [selection, object, action] : cases) {
        rules.objects(selection);
        load(object);
        EXPECT_EQ(rules.load().action, action) << object->unitType().name();
    }
}

TEST_F(ConverterTest, ABusyRobotIsListedAloneUnderTheTabOfItsJob) {
    wreck("beast", "4");
    wreck("soldiers", "1");
    wreck("soldiers", "1");
    const Object robot = wreck("soldiers", "1");
    rules.objects(Selection::t_demount);
    load(robot);
    convert();

    // The busy robot is kept out of the stack of its two equals and comes first. It is missing
    // from the repair tab, as its job is a demount.
    EXPECT_THAT(namesOf(rules.objects(Selection::t_demount)),
                ElementsAre("soldiers-1 busy", "beast-4", "soldiers-1 x2"));
    EXPECT_THAT(namesOf(rules.objects(Selection::t_repair)), ElementsAre("soldiers-1 x2"));
    // The repair tab was asked for last, yet the running job decides the action.
    load(robot);
    EXPECT_EQ(rules.load().action, Action::owndemount);
}

TEST_F(ConverterTest, UpgradesListTheHeroFirstAndTheNewestModelsBeforeTheOld) {
    // Workers and spacesuits would be listed for upgrades too. Among soldiers the ids count down
    // as numbers, so 10 stands before 4, which a comparison of strings would reverse.
    stock().objects(lists::workers).clear();
    stock().objects(lists::spacesuits).clear();
    give(lists::soldiers, {"10"});
    give(lists::partners, {.id = "23", .classKey = "gray"});
    EXPECT_THAT(namesOf(rules.objects(Selection::t_update)),
                ElementsAre("persons-1", "gray-23", "soldiers-10", "soldiers-4", "soldiers-3",
                            "soldiers-2", "soldiers-1"));
}

TEST_F(ConverterTest, RowsCountWhatIsOutsideTheSlotAndFitsTheTarget) {
    const Object unit = soldier();
    for (const auto& [id, typeId] : {std::pair("3", "2"), std::pair("1", "2"), std::pair("1", "1"),
                                     std::pair("9", "1"), std::pair("16", "1")})
        component(id, typeId);
    // This makes a second 1/2 and puts one of the pair into the slot, so its row counts 1. The 9/1
    // and 16/1 components get no row for a soldier.
    load(unit, component("1", "2"));
    EXPECT_THAT(namesOf(rules.baseReagents()), ElementsAre("1/1 x1", "1/2 x1", "3/2 x1"));

    // Taking 1/1 sends the 1/2 back, so their counts become 0 and 2.
    rules.takeIntoSlot(rules.baseReagents()[0]);
    EXPECT_THAT(namesOf(rules.baseReagents()), ElementsAre("1/1 x0", "1/2 x2", "3/2 x1"));

    // With two medals on the soldier, the row for 3/2 names medals as its feature.
    unit->setCurrentValueForOption(2, features::medal);
    EXPECT_EQ(rules.baseReagents().back().feature, Resource(features::medal, -2));

    // The hero's rows are listed even for implants the hold does not have, with a count of 0.
    load(model().hero());
    EXPECT_THAT(namesOf(rules.baseReagents()),
                ElementsAre("9/1 x1", "13/1 x0", "14/1 x0", "15/1 x0"));
}

TEST_F(ConverterTest, ACardTakesTheFirstRowsReagentAndAnEmptyRowAsksForTheShop) {
    const Object flux = reagent("1");
    // Unlike `setContainer()`, choosing a card fills the slot by itself. Taking from a row with
    // nothing in stock returns false and leaves the slot as it was.
    rules.selectCard(container(5));
    EXPECT_EQ(rules.load().item, flux);
    EXPECT_FALSE(rules.takeIntoSlot(rules.baseReagents()[1]));
    EXPECT_EQ(rules.load().item, flux);

    component("1");
    // A soldier's component is not put in automatically, although one is in the hold.
    rules.selectCard(soldier());
    EXPECT_EQ(rules.load().item, nullptr);
}

} // namespace
} // namespace orbivane::converter
