/*
 * Adds a column of three buttons to a menu, of which the first two can open a framed, scrolling
 * list of short cuts. A press on a row, or on the runner's button, first prepares a game and then
 * hands the resulting request to the menu. Both lists are built in the same group, so opening one
 * replaces the other.
 */
#include "GameViews/Story/Developer/DeveloperButtons.hpp"

#include "Engine/Widgets/TableView.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Story/Developer/DeveloperTools.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::story {
namespace {

constexpr Vec2 firstButton{100, 260};
constexpr engine::Size buttonSize{160, 64};
constexpr float buttonPitch = 76;
constexpr Bounds listBox{200, 140, 600, 680};
constexpr float listMargin = 16;
constexpr float rowHeight = 52;

void showList(gameui::Screen& menu, Group& place, const std::vector<ShortCut>& cuts) {
    place.clear();
    gameui::createFrame(place, {.box = listBox, .type = gameui::WindowType::info});
    const Bounds inside = listBox.grown(-listMargin);
    // Rows are built on demand by the table, so the function keeps its own copy of the list; the
    // caller's vector is a temporary.
    const auto addRow = [&menu, &place, cuts, width = inside.width()](Group& row, int index) {
        // The index counts from 0 and the buttons' names from 1, so row 0 is "shortCut1".
        const ShortCut& cut = cuts[std::size_t(index)];
        ui::createButton({.group = row,
                          .name = "shortCut" + std::to_string(index + 1),
                          .width = width,
                          .height = rowHeight,
                          .caption = {.text = cut.label},
                          .onpress = [&menu, &place, cut] {
                              place.clear();
                              menu.gameModelShowView(cut.take());
                          }});
    };
    auto& list = place.add<engine::TableView>(engine::scrollOver(inside));
    list.setRows({.count = int(cuts.size()), .pitch = rowHeight, .build = addRow});
    ui::addScrollSigns(list);
}

} // namespace

void addDeveloperButtons(gameui::Screen& menu) {
    auto& listPlace = menu.add<Group>();
    // The handlers hold references, so the menu and the list's group must outlive the buttons. All
    // of them hang on the same menu.
    const auto showBattles = [&menu, &listPlace] {
        // Read at each press, so a change of mode takes effect without rebuilding the buttons.
        if (GLOBALS().videoMode)
            menu.gameModelShowView({.view = views::videoTemp});
        else
            showList(menu, listPlace, battleShortCuts());
    };
    // Each text serves as both the button's name and its caption, so rewording one also renames
    // the button.
    const std::pair<const char*, Callback> buttons[] = {
        {"BATTLE", showBattles},
        {"DIALOG", [&menu, &listPlace] { showList(menu, listPlace, dialogShortCuts()); }},
        {"Runner", [&menu] { menu.gameModelShowView(takeRunnerShortCut()); }},
    };
    // The buttons stand at 260, 336 and 412; a pitch of 76 with a height of 64 leaves gaps of 12.
    float y = firstButton.y;
    for (const auto& [caption, press] : buttons) {
        gameui::createBigOvalButton({.group = menu,
                                     .name = caption,
                                     .x = firstButton.x,
                                     .y = y,
                                     .width = buttonSize.width,
                                     .height = buttonSize.height,
                                     .caption = {.text = caption, .size = 24},
                                     .offset = {0, -5},
                                     .onpress = press});
        y += buttonPitch;
    }
}

} // namespace orbivane::story
