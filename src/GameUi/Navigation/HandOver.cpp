/*
 * Holds the table of screens that depart from the usual behaviour, and looks a screen up in it.
 * The table is built at the first lookup and then kept, so the references handed out stay valid
 * while the program runs.
 */
#include "GameUi/Navigation/HandOver.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

std::vector<ScreenRules> listRules() {
    using enum HandOver;
    // Screens that may open on top without closing the one below. A ship screen, for example,
    // stays open under the shop but closes when it opens the info screen.
    const std::vector<ViewName> overWindows = {views::dialog, views::shop};
    const std::vector<ViewName> overQuarters = {views::converter, views::dialog, views::shop};
    // The fields are the view, its hand-over, the exceptions to closing, and the panel row. Rows
    // that name their fields leave the hand-over at staysOpen.
    return {
        {views::info, tellsOpener},
        {views::saleShop, tellsOpener},
        {views::shipInfo, tellsOpener},
        {views::characters, tellsOpener},
        {views::died, tellsOpener},
        {views::books, closes},
        {views::stockDetail, closes, {views::info, views::converter}},
        {views::ship, closes, overWindows},
        {views::converter, closes, overWindows},
        {views::converterOld, closes, overWindows, views::converter},
        {views::apartmentsDetail, closes, overQuarters},
        {views::achievementsDetail, closes, overQuarters, views::apartmentsDetail},
        {views::libraryDetail, closes, overQuarters, views::apartmentsDetail},
        {views::dialog, handsBack},
        {views::shop, opensNothing},
        {.view = views::options, .panels = views::panels::options},
        {.view = views::optionsSupport, .panels = views::panels::optionsSupport},
        {.view = views::finishComics, .panels = views::comics},
        {.view = views::newGame, .panels = views::dialog},
        {.view = views::battle, .sceneChangeDelay = 500ms},
        {.view = views::startBattle, .sceneChangeDelay = 500ms},
    };
}

} // namespace

const ScreenRules& rulesOf(ViewName view) {
    static const std::vector<ScreenRules> listed = listRules();
    static const ScreenRules usual;
    const auto found = std::ranges::find(listed, view, &ScreenRules::view);
    // The shared default has an empty view and an empty panels name, so a caller must use the name
    // it asked for. In the table, the first match wins.
    return found == listed.end() ? usual : *found;
}

} // namespace orbivane::gameui
