/*
 * A fixed table says for each listed screen how the resource panel looks, which buttons the side
 * menu holds and whether its window may be closed, and `findPanelRow` looks a screen up in it.
 */
#include "GameModel/PanelRegistry.hpp"

namespace orbivane {
namespace {

using enum ResourcePanelLook;

constexpr SidePanelButton menu{"menu", views::menu, false};
constexpr SidePanelButton galaxy{"galaxy", views::space, false};
// The last value is `isModal`: shop and ship open as windows over the scene, the other buttons do
// not.
constexpr SidePanelButton shop{"shop", views::shop, true};
constexpr SidePanelButton ship{"ship", views::ship, true};
constexpr SidePanelButton back{"system", views::commands::back, false};

// Listed from top to bottom. The rows keep only spans of these arrays, so the arrays must last as
// long as the table.
constexpr SidePanelButton inGalaxy[] = {menu, ship, shop};
constexpr SidePanelButton inSystem[] = {galaxy, ship, shop};
constexpr SidePanelButton onSurface[] = {back, ship, shop};
constexpr SidePanelButton aboard[] = {galaxy, shop};
constexpr SidePanelButton inShop[] = {galaxy};

constexpr PanelRow closableWindow(ViewName view, ResourcePanelLook resourcePanel) {
    return {.view = view, .resourcePanel = resourcePanel, .manualOnPressClose = true};
}

// A row with nothing but a view hides both panels, which differs from having no row at all. Rows
// that share a letter must share their buttons, as "b" does with `aboard`: the menu is rebuilt
// only when the letter changes, so a differing list would not appear.
constexpr PanelRow panelRegistry[] = {
    {views::comics},
    {views::startComics},
    {views::menu},
    {views::battle},
    {views::dialog},
    {views::runner},
    {views::shuttleLanding},
    {views::characters},
    {views::died},
    {views::finish},
    {views::panels::missions},

    {views::shipInfo, withFade},
    {views::panels::galaxy, withFade, "a", inGalaxy},
    {views::panels::planetSystem, withFade, "d", inSystem},
    {views::panels::planet, withFade, "f", inSystem},
    {views::panels::planetNotLanding, withFade, "d", inSystem},
    {views::panels::holes, withFade, "e", onSurface},
    {views::panels::flyProgress, withFade, "a", inGalaxy},
    {views::panels::flyProgressPlanet, withFade},
    {views::panels::stock, withFade, "b", aboard},
    {views::shipInside, withFade, "b", aboard},
    {views::panels::shop, plain, "c", inShop},

    closableWindow(views::panels::options, hidden),
    closableWindow(views::panels::optionsSupport, hidden),
    closableWindow(views::books, hidden),
    closableWindow(views::info, plain),
    closableWindow(views::saleShop, plain),
    closableWindow(views::ship, plain),
    closableWindow(views::converter, plain),
    closableWindow(views::stockDetail, plain),
    closableWindow(views::shop, plain),
    closableWindow(views::apartmentsDetail, plain),
    closableWindow(views::libraryDetail, plain),
};

} // namespace

const PanelRow* findPanelRow(ViewName view) {
    for (const PanelRow& row : panelRegistry)
        if (row.view == view)
            return &row;
    // The caller must test for null before reading the row.
    return nullptr;
}

} // namespace orbivane
