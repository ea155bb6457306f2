// Lays the whole toolkit out on four shapes of screen. Every picture, glyph and text must exist
// and every control must be within reach. Set ORBIVANE_SHOTS to a folder to look at the pages.
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameModel/Panels.hpp"
#include "GameUi/Cockpit.hpp"
#include "GameUi/InfoWindow.hpp"
#include "GameUi/JobProgress.hpp"
#include "GameUi/Panels/RunnerPanel.hpp"
#include "GameUi/gameui.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::gameui {
namespace {

// The parameter is the width and height of the display, so each test body runs once per shape.
class GalleryTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Member initializers run before this body, so the blank scene already exists when the size
    // changes and has to follow it. The backdrop is measured after the change and reaches 400
    // beyond the content area, which covers the margins.
    GalleryTest() {
        engine().setDisplaySize(GetParam().first, GetParam().second);
        scene.add<Rectangle>(engine().content().grown(400), Color::hex(0x2a1f56));
    }

    // Call it last, when the page is complete. It lets 1.5 s pass so that opening animations can
    // settle, takes the picture, then checks popups against each other and controls against
    // popups. The file name holds the width alone, as in "panels-1334", so two shapes of equal
    // width would share a name.
    void look(const std::string& page) {
        run(1500ms);
        shot(page + "-" + std::to_string(GetParam().first));
        // They let touches through, but a control under them cannot be seen, nor can another.
        std::vector<std::pair<std::string, Bounds>> popups;
        // Only windows directly under the popup layer are gathered; one created in the scene or in
        // an overlay is not compared here.
        for (Node* node : GameInterface::current().popups().children())
            if (const auto* window = dynamic_cast<const Window*>(node); window && window->isShown())
                popups.emplace_back(window->name, plateOf(*window));
        // The inner loop stops at the outer position, so each pair is compared once and no popup
        // is compared with itself. Three popups give three comparisons.
        for (auto one = popups.begin(); one != popups.end(); ++one)
            for (auto other = popups.begin(); other != one; ++other)
                EXPECT_FALSE(one->second.overlaps(other->second))
                    << "the " << one->first << " and the " << other->first << " overlap";
        // A toast stands just below the resource panel, within reach of its counters' touches.
        std::vector<std::pair<std::string, Bounds>> announcements;
        std::ranges::copy_if(popups, std::back_inserter(announcements),
                             [](const auto& popup) { return popup.first != "toast"; });
        // Walks the entire tree, not just the page under test. A touch at the centre of every
        // shown, touchable node must reach that very node, so a control hidden beneath another
        // touchable one fails here. Only the centre is probed, so partly covered edges pass.
        engine().root().walk([this, &announcements](Node& node) {
            if (node.isTouchable() && node.isShown()) {
                EXPECT_EQ(engine().touches().targetAt(node.stageBounds().center()), &node)
                    << node.name;
                // The touch lookup above cannot notice these windows, since touches pass through
                // them, so their rectangles are compared with the control's whole bounds instead.
                for (const auto& [name, place] : announcements)
                    EXPECT_FALSE(place.overlaps(node.stageBounds()))
                        << "the " << name << " covers " << node.name;
            }
        });
    }

    // Initialised before the constructor body, which draws the backdrop into it.
    Screen& scene = onBlankScene();
    const Resources price = {{features::energy, -120}, {features::metals, -45}};
};

TEST_P(GalleryTest, PanelsAndPopups) {
    createIlluPanel(scene);
    scene.registerPanels(views::panels::galaxy);
    model().updateGamePanelValues(false);
    GLOBALS().sidemenu->notifyButton("shop", true);
    // No time runs between these calls, so all the popups are up together when look measures them.
    // Adding a run in between could let an earlier one disappear and weaken the overlap check.
    showBattleResult(
        {.title = "Salvaged", .resources = {{features::metals, 120}, {features::food, 5}}});
    showBattleViewResult({.title = "Miss", .xy = {500, 400}});
    showAchievement({{.text = "Achievement!\nEnergy generated: ", .value = "150"}});
    showResourceResult({.title = "Container opened",
                        .resources = {{features::food, 12},
                                      {features::energy, 1500},
                                      {ResourceTypes::characters::daredevil, 1}}});
    showDamageInfoWindow(
        {.t1 = "A stray rock grazed the hull.", .prices = {{features::armor, -3}}});
    look("panels");
}

TEST_P(GalleryTest, Notices) {
    RunnerPanel& panel =
        createRunnerPanel({.group = scene, .container = ui::interfaceImage("info-container")});
    panel.updateConverterProgress(12, 40);
    panel.show();
    // Uses a longer first text than the panels page and adds a second one, so the notice has more
    // to fit in.
    showDamageInfoWindow({.t1 = "A swarm of pebbles crossed our course at the wrong moment.",
                          .t2 = "The hull has lost:",
                          .prices = {{features::armor, -14}}});
    // Belongs to the scene, so it takes no part in the overlap check between popups, though any
    // touchable control on it must still be reachable.
    createDefaultWideWindow(
        {.group = scene, .y = 560, .height = 260, .caption = ui::Caption{.text = "A WIDE WINDOW"}});
    look("notices");
}

// The positions are laid out by hand. Moving or widening one control can put it over the centre of
// another or under a popup, and look then fails for the shapes where they meet.
TEST_P(GalleryTest, ButtonsAndWindows) {
    showAchievement({{.text = "Systems visited: ", .value = "5"}});
    showResourceResult({.resources = {{features::minerals, 5}}});
    showConverterDamageInfoWindow("The converter coughed and dented a droid.");
    const IconParams wrench{.icon = "icon-repair", .tint = pColor::black};
    createDefaultButton(
        {.group = scene, .x = 230, .y = 170, .caption = {.text = "Repair"}, .iconParams = wrench});
    createDefaultButton(
        {.group = scene, .x = 230, .y = 280, .caption = {.text = "Disabled"}, .enabled = false});
    createPriceButton({.group = scene,
                       .x = 230,
                       .y = 390,
                       .caption = {.text = "Repair all"},
                       .iconParams = wrench,
                       .priceData = price,
                       .priceViewOptions = {.verticalAligment = VerticalAligment::bottom}});
    // Mixes a cost, a risk and a duration in one price, so the wide button has to lay out three
    // different entries.
    createPriceButton(
        {.group = scene,
         .x = 330,
         .y = 500,
         .w = 600,
         .caption = {.text = "Fly"},
         .iconParams = {.icon = "icon-giper", .tint = pColor::black},
         .priceData = {{features::energy, -40}, {features::crash, 15}, {features::seconds, 75}}});
    createOvalButton({.group = scene, .x = 90, .y = 630, .icon = "arrow"});
    createBigOvalButton({.group = scene, .x = 280, .y = 630, .caption = {.text = "Enter"}});
    // Seven stars at five per row need a second row of two, and six filled ones leave one empty,
    // so both star pictures are used.
    createStarRow(
        {.group = scene, .x = 520, .y = 630, .count = 7, .filled = 6, .spacing = 30, .perRow = 5});

    createDefaultWindow(
        {.group = scene, .x = 950, .y = 290, .caption = ui::Caption{.text = "A WINDOW"}});
    // Puts a long title on a narrow window without a close button, the tight case for fitting a
    // caption.
    createDefaultWindow({.group = scene,
                         .x = 820,
                         .y = 580,
                         .width = 300,
                         .height = 220,
                         .caption = ui::Caption{.text = "A RATHER LONG TITLE", .size = 33},
                         .straitkoef = 0.75f,
                         .close = false});
    createDefaultWindow({.group = scene,
                         .x = 1140,
                         .y = 580,
                         .width = 300,
                         .height = 220,
                         .type = WindowType::info});
    look("buttons");
}

TEST_P(GalleryTest, InfoWindowAndProgress) {
    // The stock must hold at least one soldier, as front on an empty list is undefined. This copy
    // of the handle lives until the test ends, while the window below is given just the raw
    // pointer.
    const auto soldier = stock().objects(ResourceTypes::stock::soldiers).front();
    InfoWindow& window = createInfoViewWindow({.group = scene,
                                               .x = centerX,
                                               .y = centerY,
                                               .height = 660,
                                               .caption = {.text = soldier->name()},
                                               .unit = soldier.get()});
    // The soldier must have a description view, because the result is dereferenced without a
    // check.
    const DescriptionView about = *soldier->infoViewParams().descriptionView;
    window.setDescriptionViewParams({.description = about.description, .picture = about.picture});
    window.createTrashButton("unit.trash", {});
    window.show();
    showAchievement({{.text = "Droids repaired: ", .value = "12"}});

    Group& page = window.content();
    // Positions from here on are relative to the window's content, not to the scene. The 3725
    // seconds left are 1 h 2 min 5 s, so the readout has to cope with more than an hour.
    createJobProgress({.group = page,
                       .x = -190,
                       .y = -20,
                       .totalTime = 4000,
                       .buttonPosition = {560, 0},
                       .buttonWidth = 360})
        .update({.percents = 30, .leftSeconds = 3725});
    createProgressPanel({.group = page,
                         .y = 95,
                         .caption = ui::Caption{.text = "Power"},
                         .showLeftSide = true,
                         .showRightSide = true,
                         .plusMinusPressed = [](bool) {}})
        .updateProgress({.p = 50});
    // Builds a mirrored pair: the left panel shows its left side at 30 percent, the right one its
    // right side at 70.
    for (const bool isLeft : {true, false})
        createCharacterLevelPanel({.group = page,
                                   .x = isLeft ? -205.0f : 205.0f,
                                   .y = 210,
                                   .width = 500,
                                   .caption = ui::Caption{.text = isLeft ? "Coward" : "Daredevil"},
                                   .progressLineHeight = 40,
                                   .showLeftSide = isLeft,
                                   .showRightSide = !isLeft})
            .updateProgress({.p = isLeft ? 30.0 : 70.0});
    look("info");
}

TEST_P(GalleryTest, OverlayWithAnEnterButton) {
    // A minimal overlay that fills itself in create, which runs when the view is shown rather than
    // when the class is registered.
    struct ModuleView : Overlay {
        using Overlay::Overlay;
        void create() override {
            dim();
            InfoWindow& window = setWindow(createInfoViewWindow({.group = this,
                                                                 .x = centerX,
                                                                 .y = 420,
                                                                 .height = 560,
                                                                 .caption = {.text = "Hold"}}));
            window.setDescriptionViewParams(
                {.description = "Everything that the crew brings back is kept here.",
                 .picture = {.avatarPath = ui::interfaceImage("info-container")}});
            window.createEnterButton("menu", {});
            window.show();
        }
    };
    // The name has to be registered before showView can build the screen behind it.
    GameInterface::current().screens().add<ModuleView>(views::info);
    showView(views::info);
    // Raised after the overlay, so look also checks that these popups keep clear of its enter
    // button. Controls left touchable beneath the overlay would fail there too.
    showConverterDamageInfoWindow("The converter coughed and dented a droid.");
    showAchievement({{.text = "Achievement!\nEnemies destroyed: ", .value = "1000"}});
    look("overlay");
}

// The shapes run from 4:3 (1024 by 768) through 16:9 to about 2.4:1 (1720 by 720). Their widths
// all differ, which keeps the picture names apart.
INSTANTIATE_TEST_SUITE_P(Screens, GalleryTest,
                         testing::Values(std::pair{1334, 750}, std::pair{1920, 1080},
                                         std::pair{1024, 768}, std::pair{1720, 720}));

} // namespace
} // namespace orbivane::gameui
