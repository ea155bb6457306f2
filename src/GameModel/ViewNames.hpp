/// The names by which screens open each other and register with the panels.
#pragma once

#include <string_view>

namespace orbivane {

/// One of the constants of `views`; empty for none.
using ViewName = std::string_view;

namespace views {

// Full-screen scenes.
inline constexpr ViewName comics = "GameViews.ComicsView";
inline constexpr ViewName startComics = "GameViews.StartComicsView";
inline constexpr ViewName finishComics = "GameViews.FinishComicsView";
// Ends in lower case, as `runner` does. Names compare by exact text, so a capital here would make
// it a different screen.
inline constexpr ViewName menu = "GameViews.menu";
inline constexpr ViewName newGame = "GameViews.NewGameView";
inline constexpr ViewName space = "GameViews.SpaceScene";
inline constexpr ViewName shuttleLanding = "GameViews.ShuttleLandingView";
inline constexpr ViewName battle = "GameViews.BattleView";
inline constexpr ViewName startBattle = "GameViews.StartBattleView";
inline constexpr ViewName runner = "GameViews.Runner.runner";
inline constexpr ViewName shipInside = "GameViews.ShipInsideView";
inline constexpr ViewName videoTemp = "GameViews.VideoTempView";
inline constexpr ViewName miniGamePuppeteer = "GameViews.MiniGamePuppeteer";

// Windows over the current scene.
inline constexpr ViewName dialog = "GameViews.DialogView";
// Has an "Options" segment that `panels::options` lacks. The two constants share an identifier but
// never compare equal, so the namespace matters at each use.
inline constexpr ViewName options = "GameViews.Options.OptionsView";
inline constexpr ViewName optionsSupport = "GameViews.Options.OptionsSupport";
inline constexpr ViewName ship = "GameViews.ShipView";
inline constexpr ViewName shipInfo = "GameViews.ShipInfoView";
inline constexpr ViewName info = "GameViews.InfoView";
// The window; the panel `panels::stock` ends in "StockView" instead.
inline constexpr ViewName stockDetail = "GameViews.Stock.StockDetailView";
inline constexpr ViewName converter = "GameViews.ConverterView";
// Begins with the whole text of `converter`, so tell the two apart by equality and not by prefix.
inline constexpr ViewName converterOld = "GameViews.ConverterViewOld";
// `shopRequest` opens this one, with or without a page. `panels::shop` is a different text and
// would not do in its place.
inline constexpr ViewName shop = "GameViews.Shop.ShopDetailView";
inline constexpr ViewName saleShop = "GameViews.SaleShopView";
// The "GameViews.Apartments." prefix does not mark a window: `panels::missions` carries it too.
inline constexpr ViewName apartmentsDetail = "GameViews.Apartments.ApartmentsDetailView";
inline constexpr ViewName achievementsDetail = "GameViews.Apartments.AchievementsDetailView";
inline constexpr ViewName libraryDetail = "GameViews.Apartments.LibraryDetailView";
inline constexpr ViewName books = "GameViews.Apartments.BooksView";
inline constexpr ViewName characters = "GameViews.Apartments.CharactersView";
inline constexpr ViewName died = "GameViews.Apartments.DiedView";
// A window, unlike the full-screen `finishComics`.
inline constexpr ViewName finish = "GameViews.Apartments.FinishView";

/// Names that only `configurePanels` knows: nothing can be opened by them.
namespace panels {
inline constexpr ViewName options = "GameViews.OptionsView";
// Differs from `views::optionsSupport` by the same missing segment as `options` above.
inline constexpr ViewName optionsSupport = "GameViews.OptionsSupport";
inline constexpr ViewName missions = "GameViews.Apartments.MissionsView";
inline constexpr ViewName stock = "GameViews.Stock.StockView";
inline constexpr ViewName shop = "GameViews.Shop.ShopView";
inline constexpr ViewName galaxy = "GameViews.SpaceScene.GalaxyView";
inline constexpr ViewName planetSystem = "GameViews.SpaceScene.PlanetSystemView";
inline constexpr ViewName planet = "GameViews.SpaceScene.PlanetView";
// Extends the text of `planet`, as `flyProgressPlanet` extends `flyProgress`; a prefix test for
// the shorter name would accept both.
inline constexpr ViewName planetNotLanding = "GameViews.SpaceScene.PlanetViewNotLanding";
inline constexpr ViewName holes = "GameViews.SpaceScene.HolesView";
inline constexpr ViewName flyProgress = "GameViews.SpaceScene.FlyProgress";
inline constexpr ViewName flyProgressPlanet = "GameViews.SpaceScene.FlyProgressPlanet";
} // namespace panels

/// What two side-menu buttons send the space map in place of a screen's name.
namespace commands {
// Without the "GameViews." prefix, neither command can equal the name of a screen or a panel, so
// one `ViewName` can carry either kind.
inline constexpr ViewName back = "doBackEvent";
inline constexpr ViewName land = "doLand";
} // namespace commands

} // namespace views
} // namespace orbivane
