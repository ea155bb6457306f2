/*
 * Opens the hero's rooms, library and books as real windows and works them by taps and keys,
 * reading back what is on screen. The fixture opens a view on a blank scene with a callback that
 * stores the window's answer, so an empty answer means that no window has reported yet. Time is
 * run after steps that open or close something. Several tests change the ship, the scene or the
 * book data beneath an open window to see that it copes.
 */
#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Apartments/Book.hpp"
#include "Utils/ui/ImageRect.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::apartments {
namespace {

class QuartersTest : public ScreenTest {
protected:
    explicit QuartersTest(TestGameOptions setup = {.platform = "android"})
        : ScreenTest(std::move(setup)) {}

    void open(ViewName view, ViewData data = {}) {
        onBlankScene();
        // The answer is not cleared on opening, so in a test with several windows it may still be
        // that of an earlier one.
        data.nextViewCallBack = [this](const ViewAnswer& given) { answer = given; };
        gameui::showView(view, std::move(data));
        run(1s);
    }

    /// Goes to the shop by the resource panel, and comes back with a new ship and a new hero.
    void buyShip() {
        tap("minerals");
        run(1s);
        // The ship changes while the shop is still open. The window beneath hears of the purchase
        // on dismissal, when the new hero is already in place. The shop must be on screen by then,
        // as the search for it is used unchecked.
        model().changeShip("2");
        dynamic_cast<gameui::Overlay&>(*gameui::findScreen(views::shop))
            .dismiss(ViewAnswer{.didBought = true});
        run(1s);
    }

    // The implant and the food are given before the window opens, so that it finds them at once.
    // The component's name on screen joins its id and its type, as in component-13-1.
    void putOnBench(const std::string& componentId) {
        give(ResourceTypes::stock::components, {.id = componentId, .typeId = "1"});
        setAmount(features::food, 100);
        open(views::apartmentsDetail);
        tap("implants");
        tap("component-" + componentId + "-1");
    }

    std::optional<ViewAnswer> answer;
};

TEST_F(QuartersTest, APurchaseAfterTheHealthPanelPutsTheNewHeroOnTheBench) {
    give(ResourceTypes::stock::components, {.id = "16", .typeId = "1"});
    hero().setCurrentValueForOption(2, features::updatemedal);
    open(views::achievementsDetail);
    buyShip();
    // From the achievements panel, a purchase must not lead to the bench.
    EXPECT_FALSE(shown("convert"));

    tap("lichnosc.health");
    buyShip();
    tap("component-16-1");
    tap("nanoClean");
    EXPECT_EQ(hero().currentValue(features::updatemedal), 0);

    tap("close");
    ASSERT_TRUE(answer);
    // The window was opened for the achievements but answers as the apartments view.
    EXPECT_EQ(answer->fromView, views::apartmentsDetail);
    EXPECT_TRUE(answer->needUpdate);
}

TEST_F(QuartersTest, TheLibraryStillFindsItsPicturesAfterAPurchase) {
    open(views::libraryDetail);
    tap("manual");
    buyShip();
    tap("entry2");
    EXPECT_TRUE(shown("illustration"));
}

TEST_F(QuartersTest, TheWindowStaysBetweenPaymentAndAttempt) {
    putOnBench("13");
    // The three taps come with no time run between them. The first pays and starts the attempt, so
    // the other two, which would change the panel and close the window, must have no effect.
    engine().tap(shown("convert")->stageBounds().center());
    engine().tap(shown("implants")->stageBounds().center());
    engine().tap(shown("close")->stageBounds().center());
    run(1s);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(shown("speedUp"));
}

TEST_F(QuartersTest, AnImplantOutlivesAWindowThatASceneChangeTookAway) {
    const double life = hero().maxValue(features::life);
    putOnBench("13");
    tap("convert");
    // Takes the window away after the payment. The attempt must still run to its end within the 62
    // s and raise the life limit by 15, with no window left to finish it.
    onBlankScene();
    run(62s);
    EXPECT_EQ(hero().maxValue(features::life), life + 15);
}

TEST_F(QuartersTest, EachWindowOpensOnItsFirstEntryAndEachBookOnItsFirstPage) {
    open(views::achievementsDetail);
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith(LOC("medals") + ": ")));

    open(views::libraryDetail);
    EXPECT_TRUE(shows(books(bookIds::history).front().page.text));
    tap("rasy");
    EXPECT_TRUE(shows(books(bookIds::zoo).front().page.text));

    open(views::apartmentsDetail); // with no implant in the hold
    EXPECT_TRUE(shows(LOC("converter.implant.none")));
}

TEST_F(QuartersTest, EveryEntryOfTheLibraryHasItsTextsAndItsPicture) {
    for (const char* id : {bookIds::history, bookIds::zoo, bookIds::manual}) {
        const auto entries = books(id);
        EXPECT_GE(entries.size(), 8u) << id;
        for (const BookEntry& entry : entries) {
            EXPECT_FALSE(entry.subTitle.empty() || entry.page.text.empty()) << id;
            // One existing picture among the paths is enough for an entry.
            EXPECT_THAT(entry.page.imagePaths, testing::Contains(testing::Truly(ui::imageExists)));
        }
    }
}

TEST_F(QuartersTest, OutsideEnglishAndRussianOnlyTheReaderOffersTheManual) {
    model().changeLanguage("de");
    open(views::libraryDetail);
    EXPECT_TRUE(shown("rasy"));
    EXPECT_FALSE(shown("manual"));

    // The library window leaves the manual out in German, but the reader can be opened on it
    // directly. There it must show proper text and not the bare key 1.text.
    open(views::books, {.bookType = bookIds::manual});
    EXPECT_TRUE(shown("illustration"));
    EXPECT_FALSE(shows("1.text"));
}

class TornBookTest : public QuartersTest {
protected:
    TornBookTest() : QuartersTest({.dataFiles = {{"Books/History", tornBook()}}}) {}

    // A book with gaps: the first part names a picture that does not exist, the others have no
    // answers, one id is a string and the number 3 is skipped.
    static Record tornBook() {
        return *Record::parse(R"({"id": "History", "conversations": [
            {"id": 1, "answers": [{"imageData": {"key": "lost"}, "titleData": {"key": "1.text"}}]},
            {"id": "2"},
            {"id": 4}]})");
    }
};

TEST_F(TornBookTest, TheReaderShowsWhatIsLeftOfABook) {
    open(views::books);
    // The lost picture is left out, while the text of the same page still shows.
    EXPECT_FALSE(shown("illustration"));
    EXPECT_TRUE(shows(books(bookIds::history).front().page.text));
    EXPECT_FALSE(shown("entry3"));
    tap("entry2");

    // An unknown book opens with no entries and reports one problem. Closing it gives no answer.
    open(views::books, {.bookType = "Unwritten"});
    EXPECT_FALSE(shown("entry1"));
    EXPECT_THAT(takeProblems(), testing::SizeIs(1));
    tap("close");
    EXPECT_FALSE(answer);
}

TEST_F(QuartersTest, TheBackKeyClosesTheQuartersButNotTheScreensThatMustBeAnswered) {
    open(views::libraryDetail);
    engine().pressKey("back");
    run(1s);
    EXPECT_TRUE(answer);

    open(views::characters);
    engine().pressKey("back");
    run(1s);
    // The answer is still set from the library, so it proves nothing here, and the screen itself
    // is looked for.
    EXPECT_TRUE(gameui::findScreen(views::characters));
}

} // namespace
} // namespace orbivane::apartments
