/*
 * Runs the crew quarters window by routing each chosen tile to a page, a list of entries or the
 * implant bench. `create` lays out the columns and then chooses the first category, whose callback
 * goes through `showTopic`. `setContainer` is the switch between the two states of the window:
 * with an object the bench and its components are shown, with null the entries and the page. While
 * the bench is locked, closing, changing category and going to the shop are refused. After a
 * purchase the columns are built up again and the hero is looked up anew.
 */
#include "GameViews/Apartments/ApartmentsDetailView.hpp"

#include "GameModel/GameModel.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/ImplantPolicy.hpp"
#include "GameViews/Apartments/Panels/BookPanels.hpp"
#include "GameViews/Apartments/Panels/Columns.hpp"
#include "GameViews/Apartments/Panels/HealthPanel.hpp"
#include "GameViews/Apartments/Panels/MissionsPanel.hpp"
#include "GameViews/Apartments/Panels/TraitList.hpp"
#include "GameViews/Converter/Panels/SlotColumn.hpp"
#include "GameViews/Converter/Panels/WorkPanel.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>

namespace orbivane::apartments {
namespace {

constexpr float columnWidth = 220;

// Any view name other than the achievements and the library opens the full window.
Mode modeOf(ViewName view) {
    if (view == views::achievementsDetail)
        return Mode::achievements;
    return view == views::libraryDetail ? Mode::library : Mode::everything;
}

Tile tileOf(Topic topic) {
    const std::string category = categoryOf(topic);
    std::string image = "kauta-" + category;
    // Picture names use hyphens where text keys use dots: "lichnosc.health" has the title key
    // "apartments.lichnosc.health" and the picture "kauta-lichnosc-health".
    std::ranges::replace(image, '.', '-');
    return {.name = category,
            .title = LOC("apartments." + category),
            .image = ui::interfaceImage(image)};
}

} // namespace

ApartmentsDetailView::ApartmentsDetailView(gameui::Opening opening)
    : Overlay(std::move(opening)), _model(makeModel<ApartmentsDetailViewModel>(modeOf(viewName()))),
      _bench(makeModel<converter::ConverterCoreModel>(implantPolicy())) {}

void ApartmentsDetailView::create() {
    dim();
    gameui::Window& window = createWindow();
    addColumns(window);
    showObjects();
    // An object passed to the window goes on the bench only when the fade is over, and then
    // replaces the first category's page.
    window.show({.animate = gameui::Animate::fade, .onComplete = [this] {
                     if (params().object)
                         setContainer(params().object);
                 }});
}

void ApartmentsDetailView::oncreate() {
    playMusic(sounds::music::converterMusic);
}

void ApartmentsDetailView::ondestroy() {
    playMusic(sounds::music::gameMusic_1);
}

// A locked bench swallows the press and the window stays open. The answer names apartmentsDetail
// whichever view name was opened, and tells the caller whether the bench was used.
void ApartmentsDetailView::onClosePressed() {
    if (!_bench.isLocked())
        dismiss(ViewAnswer{.fromView = views::apartmentsDetail,
                           .needUpdate = _bench.didUsedConverter()});
}

// The columns

void ApartmentsDetailView::addColumns(gameui::Window& window) {
    Group& content = window.content();
    // Starts as the whole inside of the window. Each takeColumn below cuts a column off it, and
    // what is left is the work panel, so it must not be used for the panel before both cuts are
    // made.
    _pageBox = innerBox(window);
    if (_model.mode() != Mode::achievements)
        _categories = &content.add<TileList>(takeColumn(_pageBox, columnWidth));

    const Bounds entriesBox = takeColumn(_pageBox, columnWidth);
    // Added before the page, so that it lies behind it.
    _pagePlate = &addPlate(content, _pageBox);

    _entries = &content.add<TileList>(entriesBox);
    // Shares its box with the entries. setContainer sees to it that the two don't show at once.
    _components = &content.add<converter::SlotColumn>(
        _bench, entriesBox, [this](ShopDetail page) { customShopTransition(std::move(page)); });
    _page = &content.add<Group>();
    content.add<converter::WorkPanel>(_bench, _pageBox);

    if (_categories) {
        _categories->acceptsChoice = [this] { return !_bench.isLocked(); };
        ui::addScrollSigns(*_categories);
    }
    ui::addScrollSigns(*_entries);
}

void ApartmentsDetailView::listTopics(TileList& list, const std::vector<Topic>& topics) {
    std::vector<Tile> tiles;
    std::ranges::transform(topics, std::back_inserter(tiles), tileOf);
    // With few topics the tiles share the column's whole height: 3 tiles in a list 600 high get
    // 200 each. The full window uses the fixed height.
    const bool fillsColumn = _model.mode() != Mode::everything;
    list.setTiles(tiles, fillsColumn ? list.size.height / float(tiles.size()) : tileHeight,
                  [this, topics](std::size_t index) { showTopic(topics[index]); });
}

void ApartmentsDetailView::showObjects() {
    setContainer(nullptr);
    // The achievements have no category column, so the hero's sheet is opened directly.
    if (!_categories)
        return showTopic(Topic::lichnosc);
    listTopics(*_categories, _model.categories());
    // A window that opened on nothing would be a large empty frame.
    _categories->choose(0);
}

void ApartmentsDetailView::showTopic(Topic topic) {
    switch (topic) {
    case Topic::implants:
        return setContainer(GameModel::instance().hero());
    case Topic::lichnosc:
        // Empties the bench before the entries are listed. Choosing the first entry then comes
        // back into this method with health or missions, which replace only the page and leave the
        // list standing.
        setContainer(nullptr);
        listTopics(*_entries, _model.sheetEntries());
        return _entries->choose(0);
    case Topic::health:
        return setHealth();
    case Topic::missions:
        return addMissionsPanel(clearedPage(Backing::none), _pageBox, _model.missions());
    case Topic::characters:
        return addTraitList(clearedPage(Backing::none), _pageBox);
    case Topic::history:
        return showBook(bookIds::history);
    case Topic::rasy:
        return showBook(bookIds::zoo);
    case Topic::manual:
        return showBook(bookIds::manual);
    }
}

// The work panel

Group& ApartmentsDetailView::clearedPage(Backing backing) {
    // The plate is a separate group that clearing doesn't touch. It is hidden for panels that
    // bring their own frame.
    _page->clear();
    _pagePlate->isVisible = backing == Backing::plate;
    return *_page;
}

void ApartmentsDetailView::setContainer(std::shared_ptr<GameObject> object) {
    const bool showsBench = object != nullptr;
    clearedPage(Backing::plate);
    // Remembers that the bench is in use, for showAfterPurchase to read.
    _model.isHeroTarget = showsBench;
    _components->isVisible = showsBench;
    // The components take the entries' place, so the tiles have to go. With null the list is left
    // as it is, and the caller fills it.
    if (showsBench)
        _entries->removeTiles();
    _bench.setContainer(std::move(object));
}

void ApartmentsDetailView::showBook(const std::string& bookId) {
    setContainer(nullptr);
    showBookEntries(*_entries, books(bookId), [this](const BookPage& page) {
        addBookPage(clearedPage(Backing::plate), _pageBox, page);
    });
    _entries->choose(0);
}

void ApartmentsDetailView::setHealth() {
    // Healing builds the whole panel again, so it shows the new values.
    addHealthPanel(clearedPage(Backing::none), _pageBox, _model,
                   {.onHealed = [this] { setHealth(); }, .onUpgrade = [this] { upgradeHero(); }});
}

void ApartmentsDetailView::upgradeHero() {
    // Health is listed in two modes only. In the full window category 0 is the implants, so
    // choosing it opens the bench; the achievements have no categories and open the converter on
    // top instead.
    if (_categories)
        return _categories->choose(0);
    gameModelShowView({.view = views::converter,
                       .isModal = true,
                       .data = {.object = GameModel::instance().hero(), .isUpdateView = true}});
}

// The shop

void ApartmentsDetailView::onResourcePanel(const std::string& resourceName) {
    customShopTransition({.key = "resources", .objects = resourceName});
}

void ApartmentsDetailView::customShopTransition(ShopDetail page) {
    if (_bench.isLocked())
        return;
    showShop(std::move(page), [this](const ViewAnswer& answer) {
        if (answer.didBought)
            showAfterPurchase();
    });
}

void ApartmentsDetailView::showAfterPurchase() {
    // Has to be read first: showObjects calls setContainer(nullptr), which resets the flag. In the
    // achievements this is what brings the hero back to the bench, since showObjects alone ends on
    // his sheet.
    const bool keepsHero = _model.isHeroTarget;
    showObjects();
    if (keepsHero)
        setContainer(GameModel::instance().hero());
}

void ApartmentsDetailView::onAnswer(const ViewAnswer& answer) {
    // A shop that a dialog led to leaves the columns alone, but may have replaced the hero.
    if (answer.didBought)
        _bench.updateComponentsBase();
    reactToDialog(answer);
}

} // namespace orbivane::apartments
