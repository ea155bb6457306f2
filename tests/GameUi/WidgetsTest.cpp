/*
 * Builds the shared widgets on a blank scene and checks what a player would see: texts, positions,
 * widths and which parts are shown. The widgets come from creating functions that put them into
 * the scene and return a reference to them, so the tests read their state directly afterwards.
 * Animated changes need the engine's time to be run before their result is measured, while those
 * with an animation time of zero can be read at once. Tables of cases cover the limits, such as
 * very long times, negative values and captions in several languages.
 */
#include "GameUi/InfoWindow.hpp"
#include "GameUi/JobProgress.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"
#include "support/game/ScreenTest.hpp"

#include <map>

namespace orbivane::gameui {
namespace {

using testing::ElementsAre;

class ToolkitTest : public ScreenTest {
protected:
    // Gives the amounts in the row's own order, which starts at its right end and need not be the
    // order in which the prices were passed.
    static std::vector<std::string> amountsOf(const PriceObject& row) {
        std::vector<std::string> amounts;
        for (const auto& item : row.prices())
            amounts.push_back(item.text->getText());
        return amounts;
    }

    Group& scene = onBlankScene();
};

TEST_F(ToolkitTest, APriceIsRankedFromTheRightWithGrowingGaps) {
    // The metals are zero and dropped by cleanZeroPrice, while life has an empty value and keeps
    // its place with a blank text. The seconds become a clock: 3675 is 1 h, 1 min and 15 s.
    const PriceObject& row = createPriceObject({.group = scene,
                                                .prices = {{features::life, Value()},
                                                           {features::food, 5},
                                                           {features::metals, 0},
                                                           {features::energy, -10},
                                                           {features::seconds, 3675}},
                                                .priceViewOptions = {.cleanZeroPrice = true}});
    EXPECT_THAT(amountsOf(row), ElementsAre("1:01:15", "-10", "+5", ""));
    const auto& items = row.prices();
    // Item 0 stands furthest to the right, so each gap runs from the left edge of one text to the
    // right edge of the next item's image. The gaps are 20 and then 40.
    EXPECT_NEAR(items[0].text->bounds().left - items[1].image->bounds().right, 20, 0.01);
    EXPECT_NEAR(items[1].text->bounds().left - items[2].image->bounds().right, 40, 0.01);
}

TEST_F(ToolkitTest, RefreshingAPriceRewritesOnlyTheAmountsThatItHas) {
    PriceObject& row = createPriceObject({.group = scene,
                                          .prices = {{features::crash, 3},
                                                     {features::food, 5},
                                                     {ResourceTypes::characters::lazy, 1}}});
    EXPECT_THAT(amountsOf(row), ElementsAre("3%", "+5", "+1"));
    // An empty value leaves the old amount standing, and armor is ignored because the row has no
    // such item. The new 6.5 is shown rounded, as 7, and without the plus sign that the first
    // amount had.
    row.updatePrices({{features::food, 6.5}, {features::crash, Value()}, {features::armor, 1}});
    EXPECT_THAT(amountsOf(row), ElementsAre("3%", "7", "+1"));
    // A special price is text and can hold a range, but it still gets the percent sign of its
    // resource.
    row.setSpecialPrices({{features::crash, "10~20"}});
    EXPECT_EQ(amountsOf(row)[0], "10~20%");
}

TEST_F(ToolkitTest, ALongCaptionAndPriceStayApartOnTheirButton) {
    const PriceButton& button = createPriceButton(
        {.group = scene,
         .caption = {.text = "Alles vollständig reparieren"},
         .iconParams = {.icon = "icon-repair"},
         .priceData = {
             {features::energy, -1200}, {features::metals, -800}, {features::food, -90}}});
    // Captions are put in capitals, and that must work for letters outside ASCII such as the ä
    // here.
    EXPECT_EQ(button.getText(), "ALLES VOLLSTÄNDIG REPARIEREN");
    EXPECT_LT(button.caption().bounds().right, button.price().bounds().left);
    // Nothing may stick out of the face, or the button's bounds would grow beyond it.
    EXPECT_EQ(button.localBounds(), button.face());
}

TEST_F(ToolkitTest, EveryShapeOfButtonKeepsTheLongestCaptionsOfItsKindOffItsRim) {
    using Make = std::function<ui::Button&(const char*)>;
    // Each lambda names its reference return type. Without it the button would be returned by
    // value, and the test would look at a copy instead of the one in the scene.
    const std::pair<Make, std::vector<const char*>> cases[] = {
        {[&](const char* text) -> ui::Button& {
             return createDefaultButton({.group = scene,
                                         .width = 500,
                                         .caption = {.text = text},
                                         .iconParams = {.icon = "icon-music"}});
         },
         {"Язык", "Выключить музыку", "Musik einschalten", "음악 끄기"}},
        {[&](const char* text) -> ui::Button& {
             return createDefaultButton({.group = scene, .width = 300, .caption = {.text = text}});
         },
         {"Wyłącz muzykę"}},
        {[&](const char* text) -> ui::Button& {
             return createSidePanelOvalButton({.group = scene, .caption = {.text = text}});
         },
         {"Меню", "Menü", "메뉴"}},
        {[&](const char* text) -> ui::Button& {
             return createBigOvalButton({.group = scene, .width = 300, .caption = {.text = text}});
         },
         {"Kampf beginnen", "Начать бой"}},
        {[&](const char* text) -> ui::Button& {
             return createRoundButton({.group = scene, .caption = {.text = text}});
         },
         {"+", "−"}},
    };
    for (const auto& [make, texts] : cases)
        for (const char* text : texts) {
            const ui::Button& button = make(text);
            // A caption can fail in two ways, by reaching the rim or by being squeezed too much to
            // fit, and the text names the caption that did.
            EXPECT_FALSE(button.captionTouchesEdge() || button.isCaptionCrammed()) << text;
        }
}

TEST_F(ToolkitTest, StarsBeyondARowShareTheRowsEvenly) {
    // As many stars on each row as the rows allow: a star alone under the others reads as broken.
    const struct {
        // Ten stars with nine to a row need two rows and are split 5 and 5, not 9 and 1. An odd
        // count gives the extra star to the first row, as 13 gives 7 and 6. A perRow of 0 sets no
        // limit.
        int count, perRow;
        std::vector<int> rows;
    } cases[] = {{10, 9, {5, 5}}, {9, 9, {9}}, {13, 9, {7, 6}}, {4, 0, {4}}};
    for (const auto& [count, perRow, rows] : cases) {
        Group& stars = createStarRow({.group = scene, .count = count, .perRow = perRow});
        // Groups the stars by their exact y, so stars of one row must share the same value to the
        // last bit. The map is sorted by y, which brings the counts into the order of the rows.
        std::map<float, int> starsOnRow;
        for (const Node* star : stars.children())
            ++starsOnRow[star->y];
        std::vector<int> counted;
        for (const auto& [y, onRow] : starsOnRow)
            counted.push_back(onRow);
        EXPECT_EQ(counted, rows) << count << " stars";
        scene.clear();
    }
}

TEST_F(ToolkitTest, ATimePanelShowsEveryTimeInItsRightCells) {
    const struct {
        double total;
        // A fixed panel keeps at least the cells that its total needs: with a total of 7200, 85 s
        // reads 000125. A changeable one follows the time and reads 0125. Both grow when the time
        // needs more cells than the total did.
        bool isChangeable;
        double time;
        // The cells joined without separators: 3661 s is 01, 01 and 01. Fractions are cut off, so
        // 59.9 reads 0059, and a time below zero reads as zero.
        const char* digits;
    } cases[] = {
        {59, false, 85, "0125"},
        {59, true, 3661, "010101"},
        {59, false, 3661, "010101"},
        {7200, true, 85, "0125"},
        {7200, false, 85, "000125"},
        {59, false, -2, "0000"},
        {59, false, 59.9, "0059"},
        {600, true, 396 * 3600 + 72, "3960112"},
        {600, false, 500000 * 3600.0, "5000000000"},
        {500000 * 3600.0, false, 3661, "0000010101"},
        {500000 * 3600.0, true, 100 * 3600 - 1, "995959"},
    };
    for (const auto& [total, isChangeable, time, digits] : cases) {
        TimePanel& panel =
            createTimePanel({.group = scene, .totalTime = total, .changebleItems = isChangeable});
        panel.setTime(time);
        EXPECT_EQ(panel.digits(), digits) << total << " then " << time;
        // Each cell on a slot of its own
        EXPECT_GE(panel.bounds().width(), 31 * float(panel.digits().size())) << time;
    }
}

TEST_F(ToolkitTest, ASpanReadsAsAClockAtEveryLength) {
    // Hours appear from 3600 s on and are not padded, while minutes and seconds have two digits. A
    // negative span loses its sign, so -61 reads 01:01, unlike the time panel, which shows zero
    // for it.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.9, "00:59"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3675, "1:01:15"},
        {396 * 3600 + 72, "396:01:12"},
        {1.8e9, "500000:00:00"},
        {-61, "01:01"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), text) << seconds;
}

TEST_F(ToolkitTest, AJobShowsItsProgressAndThePriceOfTheMinutesLeft) {
    JobProgress& job = createJobProgress({.group = scene, .totalTime = 4000});
    ProgressPanel& panel = job.panel();
    EXPECT_LT(panel.percentGroup().bounds().right, panel.timeGroup()->bounds().left);

    job.update({.percents = 42.7, .leftSeconds = 61});
    // The bar moves to its new width over time, so its width is measured after the movement has
    // ended.
    run(1100ms);
    // The bar follows the exact 42.7 percent, while the text cuts the fraction off and says 42.
    EXPECT_NEAR(panel.percentProgressLine().width(), 0.427 * panel.totalWidth(), 0.01);
    EXPECT_EQ(panel.percentProgressText().getText(), "42% ");
    // The 61 s left are two begun minutes and cost 4. With less than no time left, as below, the
    // price is 0 and not a gain.
    EXPECT_THAT(amountsOf(job.speedUpButton().price()), ElementsAre("-4"));

    // A share above 100 fills the bar and no more. No time is passed here, so the panel must keep
    // the 61 s it had, shown as 0101.
    panel.updateProgress({.p = 130, .animatedTime = 0ms});
    EXPECT_EQ(panel.percentProgressLine().width(), panel.totalWidth());
    EXPECT_EQ(panel.timeGroup()->digits(), "0101");
    job.update({.percents = 100, .leftSeconds = -1});
    EXPECT_THAT(amountsOf(job.speedUpButton().price()), ElementsAre("0"));

    // Hours of many digits take more room, and the bar and its percentage end before them.
    const float wholeLength = panel.totalWidth();
    for (const double left : {396 * 3600.0, 500000 * 3600.0}) {
        panel.updateProgress({.p = 100, .t = left, .animatedTime = 0ms});
        // The bar and its text are measured inside the percentage group, so the left edge of the
        // time is moved into that group's coordinates before they are compared.
        const float timeLeft = panel.timeGroup()->bounds().left - panel.percentGroup().x;
        EXPECT_LT(panel.percentProgressText().bounds().right, timeLeft) << left;
        EXPECT_LT(panel.percentProgressLine().bounds().right, timeLeft) << left;
        // The total width gives way to the longer time, and a full bar must fill what is left of
        // it.
        EXPECT_EQ(panel.percentProgressLine().width(), panel.totalWidth()) << left;
    }
    // Back under a hundred hours, the bar has its whole length again.
    panel.updateProgress({.p = 100, .t = 3600, .animatedTime = 0ms});
    EXPECT_EQ(panel.totalWidth(), wholeLength);
}

TEST_F(ToolkitTest, EveryWayOfShowingEndsInPlaceButNotEveryWayHides) {
    // The flag tells whether hide takes the window away with this animation. For popup and
    // fromDown it does not, and the window stays shown.
    for (const auto& [animate, hides] : {std::pair{Animate::popup, false},
                                         {Animate::popfrom, true},
                                         {Animate::fade, true},
                                         {Animate::fromDown, false},
                                         {Animate::fromUp, true}}) {
        SCOPED_TRACE(int(animate));
        Window& window = createDefaultWindow({.group = scene, .x = 600, .y = 300, .hide = true});
        // Taken while the window is still hidden, as the place where every way of showing must
        // leave it.
        const Bounds place = window.bounds();
        int completions = 0;
        const WindowAnimation animation{
            .animate = animate, .x = 0, .y = 0, .onComplete = [&] { ++completions; }};
        window.show(animation);
        run(350ms);
        EXPECT_TRUE(window.isShown());
        EXPECT_NEAR(window.bounds().top, place.top, 0.01);

        window.hide(animation);
        run(350ms);
        EXPECT_EQ(window.isShown(), !hides);
        // Showing completes once. Hiding adds a second completion just for the ways that do hide,
        // so a caller cannot count on the callback after the others.
        EXPECT_EQ(completions, hides ? 2 : 1);
    }
}

TEST_F(ToolkitTest, TheInfoWindowKeepsItsFirstFigureAndReplacesImages) {
    InfoWindow& window = createInfoViewWindow({.group = scene});
    const ObjectPicture figure{.rig = RigData{.fileName = "GameResources/units/soldiers/1/"}};
    const ObjectPicture image{.avatarPath = ui::interfaceImage("lstar-f")};
    // Sets a figure and an image twice in turn. The second figure must add nothing and the second
    // image must take the place of the first, which leaves two children and not four.
    for (const ObjectPicture& picture : {figure, image, figure, image})
        window.setDescriptionViewParams({.picture = picture});
    EXPECT_EQ(window.avatarGroup().childCount(), 2u);
}

TEST_F(ToolkitTest, ARigPlaysAtItsOwnPaceAndAUnitFallsBackToIdling) {
    RigData data{.fileName = "GameResources/units/soldiers/1/"};
    RigObject& plain = loadRigObject(scene, data);
    data.pace = RigPace::unit;
    RigObject& unit = loadRigObject(scene, data);

    // lengthOf gives seconds, and the durations below are in milliseconds.
    const double length = 1000 * plain.lengthOf("walk");
    ASSERT_GT(length, 0);
    // A figure plays slower than it was drawn, at 0.7 of its speed by default and at 0.8 as a
    // unit. A walk of 1000 ms would last about 1429 ms and 1250 ms.
    EXPECT_NEAR(plain.setAnimationByType("walk").count(), length / 0.7, 0.1);
    EXPECT_NEAR(unit.setAnimationByType("walk").count(), length / 0.8, 0.1);

    // An unknown animation takes no time for either figure. The plain one goes on with its last
    // animation, while the unit changes to idle.
    EXPECT_EQ(plain.setAnimationByType("juggle"), 0ms);
    EXPECT_EQ(unit.setAnimationByType("juggle"), 0ms);
    EXPECT_EQ(plain.animation(), "walk");
    EXPECT_EQ(unit.animation(), "idle");
}

TEST_F(ToolkitTest, AMissingRigIsReportedAndEmpty) {
    // Loading gives a usable object even without files. Idle is also what a unit falls back to, so
    // here the fallback itself is missing.
    RigObject& rig = loadRigObject(scene, {.fileName = "nowhere/", .pace = RigPace::unit});
    EXPECT_EQ(rig.setAnimationByType("idle", true), 0ms);
    run(100ms);
    EXPECT_FALSE(takeProblems().empty());
}

} // namespace
} // namespace orbivane::gameui
