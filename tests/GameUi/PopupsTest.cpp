/*
 * Announces battle results, resource gains, medals and damage notices, runs the clock, and checks
 * which texts are in sight and where they stand. Announcements take turns and share the room on
 * the screen, so the order of the calls and the lengths of the runs are part of each scenario.
 * Windows, texts, buttons and pictures are put into a blank scene as obstacles, either beforehand
 * or while an announcement shows. In the tests that loop over cases, a run of 5 or 6 seconds lets
 * one case's announcement leave before the next case begins.
 */
#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/InfoWindow.hpp"
#include "GameUi/Popups/CornerPlaces.hpp"
#include "GameUi/gameui.hpp"
#include "Utils/ui/ScrollSigns.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::gameui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Lines of text across the screen from `top` down to `bottom`, as the names of a crowded map.
void fillWithText(Group& group, float top, float bottom) {
    // Both ends count: from 0 to 510 this makes 18 lines. Steps of 30 with letters of size 28
    // leave no gap between the lines that an announcement could use.
    for (float y = top; y <= bottom; y += 30)
        ui::createText({.group = group,
                        .text = std::string(80, 'W'),
                        .x = centerX,
                        .y = y,
                        .size = 28,
                        .maxWidth = screenW});
}

class PopupsTest : public ScreenTest {
protected:
    // The default lets TEST_F build the fixture without arguments, while a derived fixture can
    // start the game with other options.
    explicit PopupsTest(TestGameOptions options = {}) : ScreenTest(std::move(options)) {}

    // Runs the clock before it reads the texts, so the result is what stands on the screen at the
    // end of that time.
    std::vector<std::string> textsAfter(Millis time) {
        run(time);
        return texts();
    }
};

TEST_F(PopupsTest, AnnouncementsComeOneAtATimeEachForItsWholeTimeAndLeaveNothingBehind) {
    ResultEvents& results = model().results;
    for (const char* turn : {"1", "2"}) {
        results.showBattleResult.emit({.title = std::string("toast ") + turn});
        results.showBattleViewResult.emit({.title = std::string("battle ") + turn});
        results.showResourceResult.emit({.title = std::string("list ") + turn});
        results.showAchievement.emit({.text = "medal ", .value = turn, .icon = "none"});
    }
    showBattleResult({.title = "at once", .showImmediately = true});

    // Adds up, for each text, the samples in which it was in sight. The texts differ by kind and
    // turn, so no two announcements share an entry.
    std::map<std::string, Millis> timeShown;
    constexpr Millis step = 100ms;
    for (Millis played{}; played < 60s; played += step) {
        const std::vector<std::string> inSight = textsAfter(step);
        EXPECT_LE(inSight.size(), 1u)
            << "after " << played.count() << " ms: " << inSight.size() << " "
            << (inSight.empty() ? "" : inSight[0] + " | " + inSight.back());
        for (const std::string& text : inSight)
            timeShown[text] += step;
    }
    // Two turns of four kinds make 8, and the immediate one is the ninth. A text that was dropped
    // would leave fewer entries, and one split in two would leave more.
    EXPECT_EQ(timeShown.size(), 9u);
    // Sampling every 100 ms can miss part of a step as a text comes and another part as it goes,
    // hence the allowance of two steps.
    for (const auto& [text, time] : timeShown)
        EXPECT_GE(time, Popups::displayTime - 2 * step) << text;
    EXPECT_EQ(GameInterface::current().popups().childCount(), 0u);
}

TEST_F(PopupsTest, AToastEndsAtAZeroAndKeepsTheIconOfAMissingValue) {
    // The zero stands first here, so this toast has nothing to show and must not hold up the one
    // after it. In the next toast the zero follows food, so "+5" shows and the 3 metals behind the
    // zero do not.
    showBattleResult({.resources = {{features::food, 0}, {features::metals, 9}}});
    showBattleResult(
        {.resources = {{features::food, 5}, {features::energy, 0}, {features::metals, 3}}});
    showShortageToast(features::metals);
    EXPECT_THAT(textsAfter(200ms), ElementsAre("+5"));

    EXPECT_THAT(textsAfter(3s), ElementsAre(LOC("main.notEnoughtResource")));
    const auto& toast = dynamic_cast<Window&>(*shown("toast"));
    // The text check above cannot see a picture, so the children are counted: the row must hold a
    // second one beside its text.
    EXPECT_EQ(toast.content().child(0).asGroup()->childCount(), 2u);
}

TEST_F(PopupsTest, TheQueueMovesOnWhenAToastsGroupIsGone) {
    const Handle<Group> tile = onBlankScene().add<Group>();
    showBattleViewResult({.title = "showing", .group = tile});
    showBattleViewResult({.title = "waiting", .group = tile});
    showBattleViewResult({.title = "next"});
    // Two of the toasts belong to this group, and it goes before any frame has run. Neither the
    // one at the head nor the one behind it may block the third, which has a group of its own by
    // default.
    tile->remove();
    EXPECT_THAT(textsAfter(3200ms), ElementsAre("next"));
}

TEST_F(PopupsTest, AListSortsTheMainResourcesAmongTheirOwnPlaces) {
    // Energy and food trade the first and last places, while life keeps the middle one where it
    // was given. Unlike in a toast, a zero does not end the list: it shows as "0" and the -1 after
    // it still comes.
    showResourceResult(
        {.resources = {{features::food, -1}, {features::life, 0}, {features::energy, 3}}});
    EXPECT_THAT(textsAfter(1s), ElementsAre("+3", "0", "-1"));
}

TEST_F(PopupsTest, AnnouncementsAtTheTopStandBelowThoseThatShowAlready) {
    showConverterDamageInfoWindow("alone");
    run(1s);
    // Measured with nothing else in sight, this is the place that the last notice of the test has
    // to return to.
    const Bounds alone = placeOf("damageNotice");
    run(5s);

    showAchievement({{.text = "medal", .icon = "none"}});
    showResourceResult({.resources = {{features::minerals, 5}}});
    showConverterDamageInfoWindow("notice");
    run(1s);
    EXPECT_EQ(shown("resourceList"), nullptr) << "it waits for the banner to leave";
    const Bounds banner = placeOf("achievement");
    const Bounds notice = placeOf("damageNotice");
    EXPECT_FALSE(banner.overlaps(notice)) << "a notice answers at once, beside it";

    // The notice before is still in sight after one second, so this one has to replace it. The
    // place must stay the same to the last digit, although the banner beside it is still a thing
    // to avoid.
    showConverterDamageInfoWindow("newer");
    run(1s);
    EXPECT_TRUE(shows("newer"));
    EXPECT_FALSE(shows("notice")) << "a newer notice takes the place of the one before";
    EXPECT_EQ(placeOf("damageNotice"), notice);

    run(5s);
    EXPECT_NE(shown("resourceList"), nullptr) << "the list came as the banner left";
    run(5s);
    showConverterDamageInfoWindow("alone again");
    run(1s);
    // By now the banner and the list have gone, so the place must not keep any shift that they
    // caused.
    EXPECT_EQ(placeOf("damageNotice"), alone);
}

TEST_F(PopupsTest, AConvertersNoticeStaysWithinTheFrameOfTheWindowOnTop) {
    Window& window = createDefaultWindow(
        {.group = onBlankScene(), .x = centerX, .y = centerY, .width = 1000, .height = 600});
    window.show();
    showConverterDamageInfoWindow("The ore is in the furnace.");
    run(1s);
    // The frame's right edge is given in the window's own coordinates and the notice's place in
    // those of the stage, so the edge is converted before the two are compared.
    EXPECT_LE(placeOf("damageNotice").right, window.toStage({window.frame().right, 0}).x);
}

TEST_F(PopupsTest, AnnouncementsStandWhollyInsideOrOutsideAFrameNeverAcrossItsEdge) {
    struct Case {
        const char* what;
        /// A window whose frame's edge runs under the announcement's home.
        Bounds frame;
        std::function<void()> announce;
        const char* name;
    };
    // The numbers are left, top, right and bottom. The first frame, from 167 to 1167 and from 60
    // to 700, becomes a window of 1000 by 640 around (667, 380).
    const Case cases[] = {{"a list across the right edge",
                           {167, 60, 1167, 700},
                           [] {
                               showResourceResult({.resources = {{features::minerals, 5}}});
                           },
                           "resourceList"},
                          {"a toast across the top edge",
                           {167, 125, 1167, 700},
                           [] { showBattleResult({.title = "rations"}); },
                           "toast"},
                          {"a banner across the top edge",
                           {100, 60, 1234, 700},
                           [] { showAchievement({{.text = "medal", .icon = "none"}}); },
                           "achievement"}};
    for (const auto& [what, frame, announce, name] : cases) {
        Screen& scene = onBlankScene();
        createDefaultWindow({.group = scene,
                             .x = frame.center().x,
                             .y = frame.center().y,
                             .width = frame.width(),
                             .height = frame.height()})
            .show();
        announce();
        run(1s);
        const Bounds place = placeOf(name);
        // Growing by a negative amount draws the frame in by the width of its band. An
        // announcement that lies on the band is then neither inside this smaller box nor clear of
        // the whole frame, so it fails both halves of the check.
        const Bounds inside = frame.grown(-corner::frameBand);
        // Two opposite corners are enough: a box that holds both holds the whole rectangle between
        // them.
        const bool isInside = inside.contains(place.pointAt(anchors::topLeft)) &&
                              inside.contains(place.pointAt(anchors::bottomRight));
        EXPECT_TRUE(isInside || !place.overlaps(frame)) << what;
        run(6s);
    }
}

TEST_F(PopupsTest, AListStaysOnTheScreenWhenButtonsFillTheRightEdge) {
    Screen& scene = onBlankScene();
    // The buttons stand at 50, 160, 270 and so on down the screen, so there is no clear stretch at
    // the right edge. Looking for one further up or down must not carry the list off the screen.
    for (int y = 50; float(y) < screenH; y += 110)
        createDefaultButton({.group = scene, .x = screenW - 200, .y = float(y)});
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    const Bounds list = placeOf("resourceList");
    EXPECT_GE(list.top, 0);
    EXPECT_LE(list.bottom, screenH);
}

TEST_F(PopupsTest, AnAnswerToATapFindsRoomOutsideAWindowThatFillsTheScreenInAShorterForm) {
    // A shop window from below the counters to the foot of the screen.
    const Bounds frame{70, 100, 1260, 730};
    struct Case {
        const char* what;
        std::function<void()> announce;
        const char* name;
    };
    const Case cases[] = {
        {"a receipt too long for one line beside the counters",
         [] {
             showBattleResult({.title = "Signed for. Your implants wait under Upgrades, ready to "
                                        "fit.",
                               .answersATap = true});
         },
         "toast"},
        {"a parcel's gains, too tall as a column",
         [] {
             // As the answer to a tap, these gains are looked up as "toast" below, not as
             // "resourceList" like the other resource results.
             showResourceResult({.resources = {{features::energy, 31},
                                               {features::metals, 25},
                                               {features::food, 15}},
                                 .answersATap = true});
         },
         "toast"},
        {"the bench's word on its job",
         [] { showConverterDamageInfoWindow("The ore is in the furnace."); }, "damageNotice"}};
    for (const auto& [what, announce, name] : cases) {
        Screen& scene = onBlankScene();
        // The frame runs from 70 to 1260 across and from 100 to 730 down, which leaves a band of
        // 100 above it as the main room for an answer.
        createDefaultWindow({.group = scene,
                             .x = frame.center().x,
                             .y = frame.center().y,
                             .width = frame.width(),
                             .height = frame.height()})
            .show();
        fillWithText(scene, 200, 650);
        // The counters along the top, left of the strip where the window leaves room.
        scene.add<Rectangle>({.x = 395, .y = 55, .width = 750, .height = 80}).onTap([] {});
        announce();
        run(500ms);
        EXPECT_FALSE(placeOf(name).overlaps(frame)) << what;
        run(6s);
    }
}

// A view shown as modal leaves the one beneath it in the scene, so the hold's buttons still exist
// under the card. The list may stand over those but not over the card's own close button.
TEST_F(PopupsTest, AListKeepsClearOfTheWindowOnTopNotOfTheButtonsThatTheWindowCovers) {
    // A unit's card over the hold, whose rows of buttons fill the right edge below it.
    struct CardOverButtons : Overlay {
        using Overlay::Overlay;
        void create() override {
            dim();
            setWindow(createInfoViewWindow({.group = this, .x = centerX, .y = 412, .height = 604}))
                .show();
        }
    };
    Screen& hold = onBlankScene();
    for (int y = 50; float(y) < screenH; y += 110)
        createDefaultButton({.group = hold, .x = screenW - 200, .y = float(y)});
    GameInterface::current().screens().add<CardOverButtons>(views::info);
    hold.gameModelShowView({.view = views::info, .isModal = true});
    run(1s);

    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    EXPECT_FALSE(placeOf("resourceList").overlaps(shown("close")->stageBounds()));
}

TEST_F(PopupsTest, AListStepsAsideForAControlThatComesAndBackWhenItGoes) {
    Screen& scene = onBlankScene();
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    const Bounds home = placeOf("resourceList");
    run(4s);

    // A lambda without a declared return type returns by value. Each of these states Node& so that
    // the caller gets the very node in the scene, whose bounds are then measured and which is then
    // removed.
    const std::pair<const char*, std::function<Node&()>> controls[] = {
        {"a button",
         [&]() -> Node& {
             return createDefaultButton(
                 {.group = scene, .x = home.center().x, .y = home.center().y});
         }},
        // As a resource counter is.
        {"a plate that takes taps", [&]() -> Node& {
             auto& plate = scene.add<Rectangle>(
                 {.x = home.center().x, .y = home.center().y, .width = 120, .height = 60});
             plate.onTap([] {});
             return plate;
         }}};
    for (const auto& [kind, add] : controls) {
        // One row with a one-digit amount, as in the list measured above, so that the places can
        // be compared for equality once the control is gone.
        showResourceResult({.resources = {{features::minerals, 6}}});
        const Handle<Node> control = add();
        run(350ms);
        EXPECT_FALSE(placeOf("resourceList").overlaps(control->stageBounds())) << kind;
        // The list is still within its time here: 350 ms have passed, and the next check comes at
        // 750 ms, before it would leave by itself.
        control->remove();
        run(400ms);
        EXPECT_EQ(placeOf("resourceList"), home) << kind;
        run(5s);
    }
}

TEST_F(PopupsTest, AControlThatATimerShowsUnderAnAnnouncementIsNeverDrawnUnderIt) {
    Screen& scene = onBlankScene();
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    const Bounds home = placeOf("resourceList");
    // As a battle shows a button in a timer once the rules are through with a turn.
    Node& button =
        createDefaultButton({.group = scene, .x = home.center().x, .y = home.center().y});
    button.isVisible = false;
    // A timer of 0 ms fires within the next step, not at this call. The button thus appears in the
    // middle of a frame, after the list has already settled at the same spot.
    scene.after(0ms, [&button] { button.isVisible = true; });
    // Just one step: the list has to be out of the way in the very frame in which the button
    // appears. A move that came one frame later would fail the last check.
    run(engine::stepTime);
    ASSERT_TRUE(button.isShown());
    EXPECT_FALSE(placeOf("resourceList").overlaps(button.stageBounds()));
}

TEST_F(PopupsTest, NoAnnouncementTakesTheCornerWhereACloseOrBackButtonMayComeUp) {
    // A battle's board fills the right edge below the corner, and its back button is hidden between
    // turns.
    Screen& scene = onBlankScene();
    for (int y = 170; y < 520; y += 30)
        ui::createText({.group = scene,
                        .text = std::string(30, 'W'),
                        .x = screenW - originX() - 200,
                        .y = float(y),
                        .size = 28});
    Node& back = createOvalButton({.group = scene,
                                   .name = "back",
                                   .x = screenW - originX() - 100,
                                   .y = originY() + 60,
                                   .icon = "arrow_left"});
    // Hidden, the button still has bounds, and the check below uses them. Its place has to stay
    // free although nothing is drawn there yet.
    back.isVisible = false;
    showResourceResult({.resources = {{features::minerals, 5}}});
    showDamageInfoWindow({.t1 = "Hull scraped"});
    run(1s);
    for (const char* name : {"resourceList", "damageNotice"})
        EXPECT_FALSE(placeOf(name).overlaps(back.stageBounds())) << name;
}

TEST_F(PopupsTest, AListStepsAsideForAPictureOfAThingOrAScrollSignButNotForABackdrop) {
    Screen& scene = onBlankScene();
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    const Bounds home = placeOf("resourceList");
    run(4s);

    // The portrait and the backdrop have the same image, size and place. The flag alone differs,
    // so it must be what decides whether the list moves.
    const auto addPicture = [&](bool showsAThing) -> Node& {
        return ui::createImageRect({.group = scene,
                                    .image = ui::interfaceImage("info-life"),
                                    .x = home.center().x,
                                    .y = home.center().y,
                                    .width = 120,
                                    .height = 120,
                                    .showsAThing = showsAThing});
    };
    const std::pair<const char*, std::function<Node&()>> things[] = {
        {"a portrait", [&]() -> Node& { return addPicture(true); }},
        {"a reward's icon",
         [&]() -> Node& {
             PriceObject& price =
                 createPriceObject({.group = scene, .prices = {{features::food, 38}}});
             // Its amount stands beside the list's place, its icon in it.
             price.moveTo({home.left + 40, home.center().y});
             // The icon is handed back, not the whole price, because the bounds checked below are
             // those of the part that lies in the list's place.
             return *price.prices().front().image;
         }},
        {"a row of level stars",
         [&]() -> Node& {
             return createStarRow(
                 {.group = scene, .x = home.center().x, .y = home.center().y, .count = 5});
         }},
        {"a list's sign that it goes on", [&]() -> Node& {
             // The list ends just above the place, and its sign stands below its edge.
             auto& list = scene.add<engine::ScrollView>(
                 {.x = home.center().x, .y = home.top - 95, .width = 240, .height = 200});
             // A content of 500 in a view of 200 leaves more to scroll to, which is what calls for
             // the sign.
             list.setScrollLength(500);
             ui::addScrollSigns(list);
             // Gives the sign a moment to appear, since the next line looks it up by name and uses
             // the result at once.
             run(20ms);
             return *shown("more");
         }}};
    for (const auto& [kind, add] : things) {
        showResourceResult({.resources = {{features::minerals, 6}}});
        const Handle<Node> thing = add();
        run(350ms);
        EXPECT_FALSE(placeOf("resourceList").overlaps(thing->stageBounds())) << kind;
        // Clears away everything that the case added, such as the price and the scroll view around
        // the returned node, not just that node.
        scene.clear();
        run(5s);
    }

    // A backdrop, and a page that is tapped anywhere to go on, leave it at home and in sight.
    addPicture(false);
    // It covers the whole visible area, so if it counted as an obstacle there would be no place
    // left and the list would not show.
    ui::createButton({.group = scene,
                      .x = centerX,
                      .y = centerY,
                      .width = visibleW(),
                      .height = visibleH(),
                      .onpress = [] {}});
    showResourceResult({.resources = {{features::minerals, 7}}});
    run(1s);
    EXPECT_EQ(placeOf("resourceList"), home);
}

TEST_F(PopupsTest, AnnouncementsKeepClearOfTheTextsInSightAndWaitUnseenWhileNoPlaceIsFree) {
    Screen& scene = onBlankScene();
    // The group is a parameter so that lines can go straight into the scene, or into a page that
    // is later taken away in one call.
    const auto addLine = [&scene](Group& group, float y) -> Node& {
        return ui::createText({.group = group,
                               .text = std::string(80, 'W'),
                               .x = centerX,
                               .y = y,
                               .size = 28,
                               .maxWidth = screenW});
    };
    // A question whose lines run along the top right, where the list and the toast would stand.
    std::vector<Node*> question;
    for (float y = 180; y < 420; y += 40)
        question.push_back(&addLine(scene, y));
    showResourceResult({.title = "+1 Miser", .resources = {{features::metals, 60}}});
    showBattleResult({.title = "plate"});
    // The list and the toast take turns, so this order is that of their announcement. The list is
    // measured at 1 s and the toast at 4.5 s, once the list has left.
    for (const char* announcement : {"resourceList", "toast"}) {
        run(1s);
        for (const Node* line : question)
            EXPECT_FALSE(placeOf(announcement).overlaps(line->stageBounds())) << announcement;
        run(2500ms);
    }

    // A page of text from the top of the screen to the bottom.
    auto& page = scene.add<Group>();
    for (float y = 0; y < screenH + 40; y += 30)
        addLine(page, y);
    // The page leaves no free place, so the list must stay unseen for now, yet it must not be
    // lost.
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(2s);
    EXPECT_EQ(shown("resourceList"), nullptr);
    page.remove();
    run(300ms);
    EXPECT_NE(shown("resourceList"), nullptr);
    // Its time stood still while it waited.
    run(2s);
    // It has been in sight for at most 2.3 s, but 4.3 s have passed since it was announced. Had
    // the wait counted, it would be gone, as the check 1.5 s later shows that it does leave.
    EXPECT_NE(shown("resourceList"), nullptr);
    run(1500ms);
    EXPECT_EQ(shown("resourceList"), nullptr);
}

TEST_F(PopupsTest, ABannerThatFindsNoFreePlaceComesOnceOneIsFreeAndStaysItsWholeTime) {
    // A page of text from the top of the screen to the bottom.
    Screen& scene = onBlankScene();
    auto& page = scene.add<Group>();
    for (float y = 0; y < screenH + 40; y += 30)
        ui::createText({.group = page,
                        .text = std::string(80, 'W'),
                        .x = centerX,
                        .y = y,
                        .size = 28,
                        .maxWidth = screenW});
    showAchievement({{.text = "medal", .icon = "none"}});
    // Longer than a banner's whole stay, which the checks below put between 3 and 4.5 s. If its
    // time ran while it waited, it would have ended here unseen.
    run(6s);
    EXPECT_FALSE(shows("medal"));
    page.remove();
    run(1s);
    EXPECT_TRUE(shows("medal"));
    run(2s);
    EXPECT_TRUE(shows("medal")) << "it slides in and stays as if it had come now";
    run(1500ms);
    EXPECT_FALSE(shows("medal"));

    // Once in, it steps aside for a text that comes under it, as the others do.
    showAchievement({{.text = "second medal", .icon = "none"}});
    run(1s);
    const Bounds home = placeOf("achievement");
    const Node& line = ui::createText({.group = scene,
                                       .text = "Life +5",
                                       .x = home.center().x,
                                       .y = home.center().y,
                                       .size = 28});
    run(300ms);
    EXPECT_FALSE(placeOf("achievement").overlaps(line.stageBounds()));
    // At 3.3 s after its announcement the banner must still be there, and by 4.8 s it must be
    // gone: stepping aside neither ends its stay nor starts it again.
    run(2s);
    EXPECT_TRUE(shows("second medal"));
    run(1500ms);
    EXPECT_FALSE(shows("second medal"));
}

TEST_F(PopupsTest, ABannerStaysHomeOverTheRoomAboveAHeadingBelowIt) {
    showAchievement({{.text = "medal", .icon = "none"}});
    run(1s);
    const Bounds home = placeOf("achievement");
    run(4s);
    // A heading whose line begins just above the banner's foot, as a screen's title does.
    auto& heading = ui::createText({.group = onBlankScene(),
                                    .text = "Undeliverable",
                                    .x = home.center().x,
                                    .y = 0,
                                    .size = 60});
    // Where the text's bounds begin relative to its y is not known beforehand, so it is made at 0,
    // measured and then shifted. With a top of -30 and a banner that ends at 80, y becomes 109.5
    // and the top 79.5. The two thus overlap by half a unit, which must not move the banner.
    heading.y += home.bottom - 0.5f - heading.stageBounds().top;
    showAchievement({{.text = "second medal", .icon = "none"}});
    run(1s);
    EXPECT_EQ(placeOf("achievement"), home);
}

TEST_F(PopupsTest, TheAnswerToATapStandsBelowThoseThatCameBeforeAndABannerWaits) {
    showResourceResult({.resources = {{features::minerals, 5}}});
    showConverterDamageInfoWindow("notice");
    run(500ms);
    // A long line makes the toast wide, so that it cannot simply stand beside the two that are
    // already there.
    showBattleResult({.title = std::string(60, 'W'), .answersATap = true});
    showAchievement({{.text = "medal", .icon = "none"}});
    run(1s);
    const Bounds toast = placeOf("toast");
    for (const char* earlier : {"damageNotice", "resourceList"})
        EXPECT_FALSE(toast.overlaps(placeOf(earlier))) << earlier;
    // Unlike the toast, the banner answers no tap, so it stays in the queue while the others are
    // in sight.
    EXPECT_FALSE(shows("medal"));
    run(5s);
    EXPECT_TRUE(shows("medal")) << "it comes once the others have left";
}

TEST_F(PopupsTest, WhileOneShowsTheNextWaitsRatherThanStandInTheLowerThirdWhereOneAloneMayGo) {
    // The lines end at 510, so what lies below them is the one room left on the screen.
    fillWithText(onBlankScene(), 0, 510);
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    ASSERT_NE(shown("resourceList"), nullptr) << "alone, it takes the room that there is";
    EXPECT_GT(placeOf("resourceList").top, 500.f);

    showBattleResult({.title = "rations"});
    // There would still be space beside the list, but an announcement that answers no tap may use
    // the lower part when it is alone, and not next to another.
    run(1s);
    EXPECT_FALSE(shows("rations"));
    run(1500ms);
    EXPECT_EQ(shown("resourceList"), nullptr);
    EXPECT_TRUE(shows("rations")) << "it comes as the list leaves";
    // It was announced 4.5 s ago but came into sight at most 3.5 s ago, as it was still missing at
    // 2 s into the test. The second counts, since by 1 s from now it must be gone.
    run(2s);
    EXPECT_TRUE(shows("rations")) << "its time stood still while it waited";
    run(1s);
    EXPECT_FALSE(shows("rations"));
}

TEST_F(PopupsTest, OnesInSightStepIntoTheLowerThirdRatherThanGoOutWhenAScreenFillsTheRest) {
    showResourceResult({.resources = {{features::minerals, 5}}});
    showBattleResult({.title = "rations", .answersATap = true});
    run(1s);
    ASSERT_TRUE(shows("rations"));
    ASSERT_NE(shown("resourceList"), nullptr);

    // As the map comes after a jump, with the names of its planets down to the lower third.
    fillWithText(onBlankScene(), 0, 510);
    // Both were in sight before the text came, so the rule that makes a newcomer wait does not
    // hold for them. They have to find two separate places below 500 within this half second.
    run(500ms);
    EXPECT_TRUE(shows("rations"));
    ASSERT_NE(shown("resourceList"), nullptr);
    EXPECT_GT(placeOf("toast").top, 500.f);
    EXPECT_GT(placeOf("resourceList").top, 500.f);
    EXPECT_FALSE(placeOf("toast").overlaps(placeOf("resourceList")));
}

TEST_F(PopupsTest, TheAnswerToATapComesAtOnceWhereTheNextWouldWait) {
    // A shop window full of texts and buttons down to the lower third, and what a purchase brings.
    fillWithText(onBlankScene(), 0, 510);
    showAchievement({{.text = "medal", .icon = "none"}});
    showResourceResult({.resources = {{features::minerals, 5}}});
    run(600ms);
    // Two toasts made in the same frame differ by the flag alone. The plain one was announced
    // first and still waits, so the answer has to pass it in the queue.
    showBattleResult({.title = "rations"});
    showBattleResult({.title = "receipt", .answersATap = true});
    run(500ms);
    EXPECT_FALSE(shows("rations"));
    EXPECT_TRUE(shows("receipt"));

    // Nor is it kept back where nothing on the screen is free: it stands over what is read.
    run(4s);
    // Now the text reaches the foot of the screen and no place is free. A plain list would wait
    // unseen here, but an answer shows all the same, over the text.
    fillWithText(onBlankScene(), 0, screenH);
    showBattleResult({.title = "receipt for implants", .answersATap = true});
    run(500ms);
    EXPECT_TRUE(shows("receipt for implants"));
}

TEST_F(PopupsTest, ABannerBelowTheTopFadesInAndOutWhereItStandsInsteadOfSlidingOverWhatIsAbove) {
    showAchievement({{.text = "medal", .icon = "none"}});
    run(1s);
    const Bounds home = placeOf("achievement");
    EXPECT_GE(home.top, 0.f) << "its frame shows whole";
    run(4s);

    // Three lines, at 30, 60 and 90, cover the banner's home and push it to a place further down.
    fillWithText(onBlankScene(), 30, 90);
    showAchievement({{.text = "second medal", .icon = "none"}});
    run(1s);
    const Bounds lower = placeOf("achievement");
    EXPECT_GT(lower.top, home.bottom);
    // At 3.6 s the banner is on its way out, and at 4.6 s it is gone. A slide would have changed
    // its top by now, so the equal top means that it fades in place.
    run(2600ms);
    EXPECT_EQ(placeOf("achievement").top, lower.top) << "it leaves where it stands";
    run(1s);
    EXPECT_FALSE(shows("second medal"));

    showAchievement({{.text = "third medal", .icon = "none"}});
    // Early enough to catch the banner while it still comes in. The text is unchanged, so it must
    // appear at the same height as the one before, without travelling there.
    run(250ms);
    EXPECT_EQ(placeOf("achievement").top, lower.top) << "it comes where it will stand";
}

// Starts the game in video mode and keeps the helpers of the fixture above.
class VideoPopupsTest : public PopupsTest {
protected:
    VideoPopupsTest() : PopupsTest({.videoMode = true}) {}
};

// One second would be enough for a banner or a notice to show in the tests above, so an empty
// screen means that video mode holds them back and not that they are merely late.
TEST_F(VideoPopupsTest, BannersAndDamageStayOutOfATrailer) {
    showAchievement({{.text = "medal"}});
    showDamageInfoWindow({.t1 = "dent"});
    showConverterDamageInfoWindow("crack");
    EXPECT_THAT(textsAfter(1s), IsEmpty());
}

} // namespace
} // namespace orbivane::gameui
