/*
 * Checks how the hold orders, stacks and splits its cards, and how the row of bays behaves on
 * screen. The fixture clears the crew lists, and tests then add exactly the objects they need.
 * Rules of order and stacking are read from the view model as short texts, without a screen; the
 * rest opens the view and works with its table, its buttons and the windows above it.
 */
#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "Engine/Widgets/TableView.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Stock/StockDetailViewModel.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::stock {
namespace {

namespace lists = ResourceTypes::stock;
using testing::ElementsAre;
using testing::IsEmpty;

class HoldTest : public ScreenTest {
protected:
    // The crew lists are emptied so that a listing holds nothing but what the test itself gives;
    // the first test relies on "all" being empty.
    HoldTest() {
        for (ResourceType list : {lists::soldiers, lists::workers, lists::spacesuits})
            stock().objects(list).clear();
    }

    // A droid is a wreck when its armor is zero, any other trophy when its life is. The value must
    // match the kind, or the trophy would still count as living.
    std::shared_ptr<GameObject> wreck(const char* classKey, const char* id) {
        auto trophy = give(lists::trophies, {.id = id, .classKey = classKey});
        const bool isDroid = trophy->unitType() == lists::soldiers;
        trophy->setCurrentValueForOption(0, isDroid ? features::armor : features::life);
        return trophy;
    }

    /// Such as "gray 2 x3".
    static std::vector<std::string> listing(std::string_view key) {
        std::vector<std::string> lines;
        // Takes a new view model on each call, so the lines follow the stock as it is now.
        for (const StockCard& card : StockDetailViewModel().objects(key))
            lines.push_back(std::string(card.object->unitType().name()) + " " + card.object->id() +
                            (card.count > 1 ? " x" + std::to_string(card.count) : ""));
        return lines;
    }

    // The table belongs to the opened view, so the reference must not be used once that view is
    // gone.
    engine::TableView& openHold() {
        onBlankScene();
        gameui::showView(views::stockDetail, {.key = "all"});
        run(1s);
        return dynamic_cast<engine::TableView&>(*shown("bays"));
    }
};

TEST_F(HoldTest, ListsTheCrewByIdAndThenTheLoot) {
    EXPECT_THAT(listing("all"), IsEmpty());
    give(lists::freezed, {.id = "1", .typeId = "1"});
    give(lists::freezed, {.id = "1", .typeId = "1"});
    give(lists::elements, {.id = "flowers", .typeId = "1"});
    wreck("beast", "4");
    give(lists::containers, {.id = "1", .typeId = "1"});
    give(lists::containers, {.id = "1", .typeId = "1"});
    give(lists::partners, {.id = "2", .classKey = "gray"});
    // Ids are ordered as numbers: 3 comes before 12, though as text "12" would come first.
    give(lists::soldiers, {.id = "12"});
    give(lists::soldiers, {.id = "3"});
    give(lists::workers, {.id = "1"});
    give(lists::spacesuits, {.id = "1"});

    // The objects were given in another order, so this one comes from the listing itself. Equal
    // containers and capsules share a card.
    EXPECT_THAT(listing("all"),
                ElementsAre("spacesuits 1", "workers 1", "soldiers 3", "soldiers 12", "gray 2",
                            "containers 1 x2", "beast 4", "elements flowers", "freezed 1 x2"));
    EXPECT_THAT(listing("droids"), ElementsAre("workers 1", "soldiers 3", "soldiers 12", "gray 2"));
}

TEST_F(HoldTest, StacksLookAlikesAndSetsBusyTrophiesApart) {
    wreck("gray", "3");
    wreck("gray", "5");
    wreck("gray", "23");
    wreck("soldiers", "2");
    wreck("beast", "4");
    const auto busy = wreck("soldiers", "2");
    // Gray 5 and gray 23 look alike and share the card of 5, while gray 3 keeps its own.
    EXPECT_THAT(listing("loot"), ElementsAre("beast 4", "gray 5 x2", "gray 3", "soldiers 2 x2"));

    // A job on one of the two equal wrecks breaks up their stack: "soldiers 2 x2" becomes two
    // single cards, one ahead of all the other loot and one in the old place.
    model().events.addEvent(GameEvent::createJob(EventType::demountConverter, *busy, 60, {}));
    EXPECT_THAT(listing("loot"),
                ElementsAre("soldiers 2", "beast 4", "gray 5 x2", "gray 3", "soldiers 2"));
    openHold();
    shot("hold-busy");
    EXPECT_TRUE(shown("busy"));
}

TEST_F(HoldTest, ALivingTrophyShowsItsNameWithoutACountOrAButton) {
    // Given directly and not as a wreck, so its life is left as it is.
    const auto trophy = give(lists::trophies, {.id = "4", .classKey = "beast"});
    openHold();
    EXPECT_TRUE(shows(trophy->name()));
    EXPECT_FALSE(shown("convert-beast"));
}

TEST_F(HoldTest, BuildsOnlyTheBaysInSightAndKeepsItsPlaceWhenRebuilt) {
    for (int count = 0; count < 500; ++count)
        give(lists::soldiers, {.id = "1"});
    give(lists::containers, {.id = "1", .typeId = "1"});
    engine::TableView& row = openHold();
    row.scrollTo(row.maxOffset());
    run(1s);
    // There are 501 cards, yet fewer than ten bays may exist at the end of the row.
    EXPECT_LT(row.content().children().size(), 10u);

    tap("convert-containers");
    auto& converter = dynamic_cast<gameui::Overlay&>(*gameui::topScreen());
    ASSERT_EQ(converter.viewName(), views::converter);
    // The container disappears while the converter is open. The answer with `needUpdate` is what
    // makes the hold beneath read the stock again.
    stock().objects(lists::containers).clear();
    converter.dismiss(ViewAnswer{.needUpdate = true});
    run(1s);
    EXPECT_FALSE(shown("convert-containers"));
    // Without the container the rows run from 0 to 499. Finding the last one shows that the row
    // did not jump back to its start.
    EXPECT_TRUE(row.row(499));
}

TEST_F(HoldTest, TheRowSpansADisplayThatIsResizedWhileItIsOpen) {
    // There must be more bays than the narrow display can hold, or the wide one would have none to
    // add.
    for (int count = 0; count < 20; ++count)
        give(lists::soldiers, {.id = "1"});
    engine().setDisplaySize(1024, 768);
    const engine::TableView& row = openHold();
    const std::size_t narrowBays = row.content().children().size();

    engine().setDisplaySize(2560, 1080);
    run(50ms);
    EXPECT_EQ(row.size.width, visibleW());
    EXPECT_GT(row.content().children().size(), narrowBays);
}

TEST_F(HoldTest, OpensTheConverterOnBehalfOfTheUnitWindow) {
    const auto unit = give(lists::soldiers, {.id = "1"});
    give(lists::components, {.id = "3", .typeId = "1"});
    openHold();
    tap("details-soldiers-1");
    tap("upgrade-damage");

    // The converter is on top and no unit window is left beneath it, but the request still carries
    // the unit and the option that were chosen there.
    EXPECT_FALSE(gameui::findScreen(views::info));
    ASSERT_EQ(gameui::topScreen()->viewName(), views::converter);
    const ViewData& asked = gameui::topScreen()->params();
    EXPECT_EQ(asked.object, unit);
    EXPECT_EQ(asked.componentOptionName, "damage");
    EXPECT_TRUE(asked.isUpdateView);
}

} // namespace
} // namespace orbivane::stock
