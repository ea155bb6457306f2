/*
 * Tests buying, selling and presents, first through the view models and then through the shop's
 * window. Most tests set an exact amount, make one deal, and compare what was taken, given and
 * announced. Several then kill the game and launch it again, to show that a deal is saved when it
 * is made and not when its pop-up appears. One test runs a real account service beside the game,
 * and the last tests tap and type in the window itself.
 */
#include "Engine/Widgets/ScrollView.hpp"
#include "GameViews/Shop/OfferFacts.hpp"
#include "GameViews/Shop/SaleShopViewModel.hpp"
#include "GameViews/Shop/ShopDetailViewModel.hpp"
#include "support/game/ScreenTest.hpp"
#include "support/game/TestGame.hpp"

#include "Engine/Network/HttpClient.hpp"
#include "Engine/Widgets/TextField.hpp"
#include "GameModel/SaveFiles.hpp"
#include "Utils/Locales.hpp"
#include "server/ServiceProcess.hpp"

#include <thread>

namespace orbivane::shop {
namespace {

namespace lists = ResourceTypes::stock;
using ::testing::Contains;
using ::testing::Field;
using ::testing::Not;

Record json(std::string_view text) {
    return Record::parse(text).value();
}

class Shop : public GameTest {
protected:
    std::size_t held(ResourceType list) { return stock().objects(list).size(); }

    // Only what had been saved by the moment of the kill is there afterwards.
    void killAndLaunch() {
        kill();
        launch();
    }

    /// Present "1", which is ready five seconds into a new game, with other rewards.
    static Record presentGiving(std::string_view result) {
        return json(R"({"id": "1", "price": {"seconds": 600}})").set("result", json(result));
    }
};

TEST_F(Shop, DeepLinksFindTheirPageOrSelectNothing) {
    const ShopDetailViewModel shop;
    // A link gives a key and an object, and the page a category and perhaps an entry. A resource
    // that is not sold selects the category only, while an unknown reagent id such as 99 falls
    // back to the first entry. A link that fits no category selects nothing.
    const std::pair<ShopDetail, ShopPage> cases[] = {
        {{"resources", "energy"}, {Category::resources, 2}},
        {{"resources", "minerals"}, {Category::resources, 0}},
        {{"resources", "armor"}, {Category::resources}},
        {{"machinery", "spacesuits"}, {Category::spacesuits}},
        {{"machinery", "ships"}, {}},
        {{"reagents", "14"}, {Category::reagents, 2}},
        {{"reagents", "99"}, {Category::reagents, 0}},
        {{"reagents", ""}, {Category::reagents}},
        {{"mail", "registration"}, {Category::surprises, 1}},
        {{"mail", "post"}, {Category::surprises}},
        {{"other", "food"}, {}},
    };
    for (const auto& [link, page] : cases)
        EXPECT_EQ(shop.catalogue().pageFor(link), page) << link.key << ' ' << link.objects;

    // One object has no id and the other is not even a record. Both are skipped, and with no
    // entries left the fallback to entry 0 must not happen.
    const ShopCatalogue sparse(json(R"({"reagents": {"objects": [{"class": "reagents"}, 7]}})"));
    EXPECT_TRUE(sparse[Category::reagents].entries.empty());
    EXPECT_EQ(sparse.pageFor(ShopDetail{"reagents", "2"}), ShopPage{Category::reagents});
}

TEST_F(Shop, AUnitIsPaidForInFullOrNotAtAll) {
    // An offer is plain data; the object it stands for is built from it, and that object tells the
    // price.
    const ShopEntry offer{Detail::unit, json(R"({"class": "soldiers", "id": "2"})")};
    const double price =
        -amountOf(ShopDetailViewModel::offeredObject(offer)->price(), features::minerals);
    {
        ShopDetailViewModel shop;
        // One mineral short is refused, and the announcement names minerals without an amount.
        setAmount(features::minerals, price - 1);
        EXPECT_FALSE(shop.buyUnit(offer));
        EXPECT_EQ(announced.battleResults.back().resources,
                  (Resources{{features::minerals, Value()}}));
        EXPECT_FALSE(shop.didBought());

        setAmount(features::minerals, price);
        EXPECT_TRUE(shop.buyUnit(offer));
        EXPECT_TRUE(shop.didBought());
    }
    // The shop's block has ended, so no view model is left when the game is killed.
    killAndLaunch();
    EXPECT_EQ(held(lists::soldiers), 5u);
    // All was paid; the first purchase and the first 50 minerals spent are mission levels worth 5
    // each, kept although the game ended before their pop-up.
    EXPECT_EQ(amount(features::minerals), 0 + 5 + 5);
    EXPECT_EQ(hero().currentValue(missions::buyItems), 1);
}

TEST_F(Shop, APackOverflowsItsCapButIsNotSoldWhenNothingCanBeKept) {
    ShopDetailViewModel shop;
    const auto pack = [](Detail detail, std::string_view result) {
        return ShopEntry{detail,
                         json(R"({"price": {"minerals": -10}})").set("result", json(result))};
    };
    const double foodCap = model().mainResourceCap(features::food);
    // There is room for 17 of the 80 food, so the pack is sold and 63 are reported as overflow.
    setAmount(features::food, foodCap - 17);
    EXPECT_TRUE(shop.buyPack(pack(Detail::resourcePack, R"({"features": {"food": 80}})")));
    EXPECT_EQ(amount(features::food), foodCap);
    // Bought food does not count as food produced.
    EXPECT_EQ(hero().currentValue(missions::productFoods), 0);
    // What found no room is said, as a parcel says it.
    ASSERT_FALSE(announced.resourceResults.empty());
    EXPECT_EQ(announced.resourceResults.back().overflow, (Resources{{features::food, 63}}));

    // A full store takes no payment for a pack that would add nothing.
    EXPECT_FALSE(shop.buyPack(pack(Detail::resourcePack, R"({"features": {"food": 80}})")));
    EXPECT_EQ(announced.battleResults.back().title, LOC("main.storeFull"));
    EXPECT_EQ(announced.battleResults.back().resources, (Resources{{features::food, Value()}}));

    EXPECT_FALSE(shop.buyPack(
        pack(Detail::reagentPack,
             R"({"stock": [{"containers": [{"id": "1"}], "reagents": [{"id": "99"}]}]})")));
    // Only the first pack was paid for, and the first purchase is a mission level worth 5.
    EXPECT_EQ(amount(features::minerals), 40 + 5);
    // The food pack was sold, yet it does not count here; only the reagent pack below does.
    EXPECT_FALSE(shop.didBought());

    EXPECT_TRUE(shop.buyPack(
        pack(Detail::reagentPack,
             R"({"stock": [{"reagents": [{"id": "1", "typeId": "1", "count": 3}]}]})")));
    EXPECT_EQ(held(lists::reagents), 3u);
    EXPECT_TRUE(shop.didBought());
}

TEST_F(Shop, APackThatBringsAUnitSendsItToTheAccount) {
    // Declared before the service, so the directory is removed only after the service has ended.
    const engine::TemporaryDirectory folder;
    const accounts::ServiceProcess service(folder.path() + "/accounts");
    // The service answers in real time while the game runs on simulated time. Each round therefore
    // sleeps briefly and then runs one step. The check comes after the first step, so a request
    // that is only sent in that step is waited for as well.
    const auto settle = [this] {
        do {
            std::this_thread::sleep_for(1ms);
            run(engine::stepTime);
        } while (engine::Runtime::current().http().isBusy());
    };
    const auto logIn = [&] {
        model().server.settings().address = service.address();
        AccountResult result;
        // The callback writes to a local variable, so settle() has to finish the request before
        // this function returns.
        model().server.doRegistration("juno", "open sesame",
                                      [&](const AccountResult& given) { result = given; });
        settle();
        return result.success;
    };
    ASSERT_TRUE(logIn());
    ShopDetailViewModel shop;
    ASSERT_TRUE(shop.buyPack({Detail::reagentPack, json(R"({"price": {"minerals": -10},
        "result": {"stock": [{"soldiers": [{"id": "12"}], "reagents": [{"id": "1"}]}]}})")}));
    const std::string bought = stock().objects(lists::soldiers).back()->uniqId();
    // Lets the purchase reach the account before the game is killed.
    settle();

    // Another device, whose log-in brings what the account holds.
    kill();
    // With every document removed, the unit can only come back through the account.
    for (const std::string& name : files().list(engine::Directory::documents))
        files().remove(name);
    launch();
    ASSERT_TRUE(logIn());
    // The same unique id, not just a soldier of the same kind, must return.
    EXPECT_TRUE(stock().findObject(bought));
}

TEST_F(Shop, AFurtherWeaponGetsARowAfterTheDamage) {
    // This unit has two tools of the damage option. The second one's row follows directly after
    // the first, at places 4 and 5.
    const auto facts = unitFacts(*model().objects.build<GameUnit>({.id = "3"}, "soldiers"));
    ASSERT_EQ(facts.size(), 7u);
    EXPECT_EQ(facts[4].icon, "info-repair");
    EXPECT_EQ(facts[5].icon, "info-hill");
}

TEST_F(Shop, APresentPaysAndRestartsEvenWhenTheShopIsGone) {
    // The range "7:7" leaves no choice but 7. The armour is not paid, as the announced result
    // lists food alone. A chance of 101 makes sure of the reagent without a scripted draw.
    const Record present = presentGiving(R"({"features": {"food": "7:7", "armor": 5},
        "resources": {"chance": 101, "results": [{"stock": [{"reagents": [{"id": "6", "typeId": "1"}]}]}]}})");
    EXPECT_FALSE(ShopDetailViewModel::mayOpenPresent(present));
    run(7s);
    ASSERT_TRUE(ShopDetailViewModel::mayOpenPresent(present));
    const double before = amount(features::food);
    // The view model is a temporary and is gone after this statement, a second before the box
    // opens. The rest must go on without it.
    ShopDetailViewModel().openPresent(present, 1s, {});
    run(1100ms);
    EXPECT_EQ(announced.resourceResults.back().resources, (Resources{{features::food, 7}}));

    killAndLaunch();
    EXPECT_EQ(amount(features::food), before + 7);
    EXPECT_EQ(held(lists::reagents), 1u);
    // The next present takes 600 seconds and has only just started, so more than 590 are left.
    EXPECT_GT(ShopDetailViewModel::presentEvent(present)->leftSeconds(), 590);
}

TEST_F(Shop, APresentWhoseBoxIsStillOpeningIsPaidAtOnceAndShownWhenItOpens) {
    const Record present = presentGiving(R"({"features": {"food": "7:7"},
        "resources": {"chance": 101, "results": [{"stock": [{"reagents": [{"id": "6", "typeId": "1"}]}]}]}})");
    run(7s);
    const double before = amount(features::food);
    ShopDetailViewModel().openPresent(present, 1s, {});
    // Half of the opening time: nothing may be announced yet, although the rewards are already
    // paid.
    run(500ms);
    EXPECT_TRUE(announced.battleResults.empty());
    EXPECT_THAT(announced.resourceResults,
                Not(Contains(Field(&ResultInfo::resources, Resources{{features::food, 7}}))));

    // Killed before the box opens, the game must still keep the rewards and the new waiting time.
    killAndLaunch();
    EXPECT_EQ(amount(features::food), before + 7);
    EXPECT_EQ(held(lists::reagents), 1u);
    ASSERT_TRUE(ShopDetailViewModel::presentEvent(present));
    EXPECT_GT(ShopDetailViewModel::presentEvent(present)->leftSeconds(), 590);
}

TEST_F(Shop, APresentShowsWhatCameInAndWhatFoundNoRoom) {
    const Record present = presentGiving(R"({"features": {"energy": "40:40", "food": "7:7"}})");
    struct Case {
        double roomForEnergy;
        Resources cameIn;
        Resources leftOut;
    };
    const Case cases[] = {
        {10, {{features::energy, 10}, {features::food, 7}}, {{features::energy, 30}}},
        {0, {{features::food, 7}}, {{features::energy, 40}}},
        {100, {{features::energy, 40}, {features::food, 7}}, {}},
    };
    for (const auto& [room, cameIn, leftOut] : cases) {
        // The present waits 600 seconds after each opening, so an hour makes it ready for the next
        // pass.
        skip(1h);
        run(2s);
        announced = {};
        setAmount(features::energy, model().mainResourceCap(features::energy) - room);
        ShopDetailViewModel().openPresent(present, 1s, {});
        run(1100ms);
        // A deed's reward may come with it; the parcel's card is the one with its food.
        const auto card = std::ranges::find_if(announced.resourceResults, [](const auto& list) {
            return findResource(list.resources, features::food) != nullptr;
        });
        ASSERT_NE(card, announced.resourceResults.end()) << room;
        const ResultInfo& gifts = *card;
        EXPECT_EQ(gifts.resources, cameIn) << room;
        EXPECT_EQ(gifts.overflow, leftOut) << room;
        // The title for what found no room appears exactly when something was left out.
        EXPECT_EQ(gifts.overflowTitle.empty(), leftOut.empty()) << room;
    }
}

TEST_F(Shop, APresentsChanceIsStrict) {
    const Record present = presentGiving(
        R"({"resources": {"chance": 35, "results": [{"stock": [{"reagents": [{"id": "6", "typeId": "1"}]}]}]}})");
    // Only a draw below 35 wins. The losing draw goes first, so the count is 0 and then 1; the
    // other way round, the reagent won would still be there.
    for (const int draw : {35, 34}) {
        skip(1h);
        run(2s);
        // Scripted after the wait, so that nothing running during it can use up the draw.
        engine::random().script({draw});
        ShopDetailViewModel().openPresent(present, 0ms, {});
        run(100ms);
        EXPECT_EQ(held(lists::reagents), draw < 35 ? 1u : 0u);
    }
}

TEST_F(Shop, TheTraderGroupsPartsAndPaysOnlyForWhatHeGets) {
    // Four parts of three kinds: the two that agree in id and type share a card, so the last group
    // has three cards, 8 to 10.
    for (const auto& [id, typeId] : {std::pair("13", "1"), {"3", "2"}, {"3", "1"}, {"3", "2"}})
        give(lists::components, {.id = id, .typeId = typeId});
    SaleShopViewModel trader;
    const auto& cards = trader.cards();
    ASSERT_EQ(cards.size(), 2u + 6u + 3u);
    EXPECT_EQ(cards[9].count, 2);
    EXPECT_EQ(cards[10].price.getValue(), 75);

    // With 49 food the first card cannot be sold, and its count and the mission stay as they were.
    setAmount(features::food, 49);
    EXPECT_FALSE(trader.soldItem(0));
    EXPECT_EQ(cards[0].count, 2);
    EXPECT_EQ(hero().currentValue(missions::soldSpaceShop), 0);

    // The trader was made before the ship changed and must still sell from the present stock.
    model().changeShip("2");
    EXPECT_TRUE(trader.soldItem(2));
    // The one soldier behind this card is gone, but the card keeps its place, so 9 below still
    // means the same parts.
    EXPECT_FALSE(trader.soldItem(2));
    EXPECT_TRUE(trader.soldItem(9));
    EXPECT_EQ(held(lists::soldiers), 3u);
    // One sale takes one part off the card of two, leaving 3 of the 4 given.
    EXPECT_EQ(held(lists::components), 3u);
    // The first two sales are mission levels worth 5 each.
    EXPECT_EQ(amount(features::minerals),
              50 + cards[2].price.getValue() + cards[9].price.getValue() + 5 + 5);
}

class ShopWindow : public ScreenTest {};

TEST_F(ShopWindow, ATappedCategoryLeavesItsListWhereItIsUnderTheFinger) {
    onBlankScene();
    gameui::showView(views::shop);
    run(1s);
    auto* list = dynamic_cast<engine::ScrollView*>(shown("categories"));
    ASSERT_NE(list, nullptr);
    // The last row in sight shows only its caption.
    const auto caption = shown("category-resources")->visibleBounds();
    ASSERT_TRUE(caption);
    // Aims just inside the visible part of a row that is cut off at the bottom. Choosing it must
    // not scroll the list.
    engine().tap({caption->center().x, caption->top + 10});
    run(1s);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_TRUE(shows("+50"));
}

TEST_F(ShopWindow, ScrolledToItsEndTheCategoryListShowsNoPieceOfARowAbove) {
    onBlankScene();
    gameui::showView(views::shop);
    run(1s);
    auto* list = dynamic_cast<engine::ScrollView*>(shown("categories"));
    ASSERT_NE(list, nullptr);
    list->scrollTo(list->maxOffset());
    run(1s);
    // A piece of a row at the top would be its icon, under the sign that the list goes back up.
    for (const engine::Node* row : list->content().children()) {
        // A row out of sight has no visible bounds and is skipped. One in sight must show its full
        // height, give or take 1.
        if (const auto seen = row->visibleBounds()) {
            EXPECT_NEAR(seen->height(), row->stageBounds().height(), 1) << row->name;
        }
    }
}

TEST_F(ShopWindow, AnAccountThatAsksForItsPasswordAgainOffersItsLogin) {
    quit();
    // Written while no game runs, so that the launch below reads this account. The sign in the
    // name checks that it reaches the field unchanged.
    writeSave(saveFiles::user, json(R"({"objectId": "a1", "login": "juno & frank", "token": ""})"));
    launch();
    onBlankScene();
    gameui::showView(views::shop);
    run(1s);
    tap("category-surprises");
    tap("entry-registration");
    const auto* login = dynamic_cast<engine::TextField*>(shown("login"));
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->text(), "juno & frank");
}

TEST_F(ShopWindow, TheAccountFormMaySendOnceBothFieldsAreTypedWithoutAReturnKey) {
    onBlankScene();
    gameui::showView(views::shop);
    run(1s);
    tap("category-surprises");
    tap("entry-registration");
    const auto* confirm = dynamic_cast<ui::Button*>(shown("confirm"));
    ASSERT_NE(confirm, nullptr);
    // The button must follow the typing itself, since no return key is pressed anywhere in this
    // test.
    EXPECT_FALSE(confirm->enabled());
    tap("login");
    engine().type("juno");
    tap("password");
    engine().type("p");
    EXPECT_FALSE(confirm->enabled()) << "a password of one letter is too short";
    engine().type("ost office");
    EXPECT_TRUE(confirm->enabled());
    // Eleven characters were typed in all, so ten erasures leave one and the button must be off
    // again.
    for (int letter = 0; letter < 10; ++letter)
        engine().pressKey("backspace");
    EXPECT_FALSE(confirm->enabled()) << "erased down to one letter";
}

} // namespace
} // namespace orbivane::shop
