/*
 * Feeds hand-written JSON to the object factory and checks what it builds when entries are
 * incomplete, malformed or at odds with each other. Definitions come from the catalogue of the
 * fixture, to which the dialog test adds an entry before asking for it. Random identities are
 * scripted through the runtime, so the expected ids are exact.
 */
#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

using Factory = ObjectsTest;

TEST_F(Factory, WhatCannotBeBuiltIsLeftOutAndAnEntrysOwnClassWins) {
    const ObjectList built = objects.gameUnits(json(R"([
        {"id": "99"}, {"id": 7}, {"id": "1", "class": "dragons"}, 5, {},
        {"id": "1", "class": "components", "typeId": "9"},
        {"id": "1", "class": "components", "typeId": 2, "uniqId": "kept"}])"),
                                               "soldiers");
    // Two of the seven entries survive. `{"id": 7}` takes its class from the second argument, and
    // the last entry keeps its own `class`. The others leave no null behind, so positions in the
    // list do not match positions in the input.
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0]->unitType(), ResourceTypes::stock::soldiers);
    EXPECT_THAT(built[0]->price(), ElementsAre(Resource(features::minerals, 0)));

    const auto implant = built[1]->as<GameComponent>();
    EXPECT_EQ(*implant->feature(), Resource(features::speed, 25));
    EXPECT_TRUE(implant->calculateWithPercent());
    // The numeric `typeId` is saved as text, and the class is not part of the save.
    EXPECT_EQ(implant->dataForSave(), json(R"({"id": "1", "typeId": "2", "uniqId": "kept"})"));
}

TEST_F(Factory, AnIdentityIsNeverIssuedTwiceEvenBeforeItsOwnerIsBuilt) {
    // The third entry already owns 41, so the first unit skips that draw and takes 42. The second
    // draws 42 again, rejects it and takes 43.
    runtime.random().script({41, 42, 42, 43});
    const auto built = objects.gameUnits(
        json(R"([{"id": "7"}, {"id": "7"}, {"id": "7", "uniqId": "41"}])"), "soldiers");
    EXPECT_EQ(built.at(0)->uniqId(), "42");
    EXPECT_EQ(built.at(1)->uniqId(), "43");
    EXPECT_EQ(built.at(2)->uniqId(), "41");
}

TEST_F(Factory, AShipOfTheWrongShapeIsBuiltFromItsDefinitionOrNotAtAll) {
    EXPECT_FALSE(objects.gameShip(json(R"({"id": "8"})")));
    ship = objects.gameShip(json(R"({"id": "1", "params": {"weaponsStandart": 3, "capacity": {
        "modules": {"jumper": [], "apartments": {"params": {"capacity": {"persons": "x"}}}}}}})"));
    EXPECT_EQ(ship->jumper().currentValue(features::energy), 200);
    // A number where the weapon list belongs counts as no list, so the ship still gets one weapon.
    EXPECT_EQ(ship->countOfWeaponStandart(), 1);
    EXPECT_FALSE(ship->hero());
}

TEST_F(Factory, DialogsKeepTheirGroupsAndBranches) {
    catalogue.set("Dialogs/Dialog_4", json(R"({"id": 4, "conversations": [
        {"id": "2", "questions": [{"titleData": {"key": "replaced"}}], "answers": []},
        {"id": 2, "questions": [{"titleData": {"key": "ask"}, "imageData": {"key": "a", "size": [4, 3]}}],
         "answers": [{
            "conditionsOR": {"features": [{"key": "food"}, {"key": "luck", "data": {"value": 2}}]},
            "results": {"characters": [], "conditions": {"stock": [{
                "key": "soldiers", "data": {"value": "3"},
                "results": {"true": {"transitions": [{"key": "custom", "data": {"finish": true}}]}}
            }]}}}]}]})"));
    const auto dialog = objects.getDialogById("4");
    // Ids 2 and "2" are the same conversation, and the later entry replaces the earlier one.
    // Lookup goes by id and not by position, so "1" finds nothing.
    EXPECT_EQ(dialog->conversationsCount(), 1);
    EXPECT_FALSE(dialog->conversationAtIndex("1"));
    const BaseConversation& talk = *dialog->conversationAtIndex(2);
    EXPECT_EQ(talk.question().title().text, "ask");
    EXPECT_EQ(talk.question().image().size.value().height, 3);

    const BaseSpeech& answer = talk.answers().at(0);
    EXPECT_FALSE(answer.hasConditions());
    // A key that names no resource still yields an item, with an empty type and its value kept. A
    // missing value reads as 0.
    EXPECT_THAT(answer.conditionsOR().items("features"),
                ElementsAre(Resource(features::food, 0), Resource({}, 2)));
    EXPECT_TRUE(answer.results().has("characters"));
    const SpeechItem& branch = answer.results().conditions->items("stock").at(0);
    EXPECT_TRUE(branch.results(true)->items("transitions").at(0).data()["finish"].isTrue());
    EXPECT_FALSE(branch.results(false));

    EXPECT_FALSE(objects.getDialogById("5"));
    EXPECT_EQ(objects.getBookById("Manual")->id(), "English");
}

} // namespace
} // namespace orbivane
