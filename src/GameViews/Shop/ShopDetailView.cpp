/*
 * Builds the shop's window of three columns and keeps them in step with the chosen page. create
 * makes the category list, the entry list and the place for the card before it calls showPage,
 * which needs all three. Links, the resource panel and taps lead to showPage too; it stores the
 * page, refills the entry list when the category changes, updates captions and highlights, and has
 * showDetail build a new card. Captions and highlights are found by place, so they must be stored
 * in the order of their rows.
 */
#include "GameViews/Shop/ShopDetailView.hpp"

#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Shop/Cards.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::shop {
namespace {

constexpr float sideMargin = 48;
constexpr float columnGap = 16;
constexpr float categoryWidth = 250;
constexpr float entryWidth = 200;
/// How far a column's frame reaches beyond what it holds.
constexpr float frameMargin = 12;

// Half a row shows at a column's lower edge, which tells that it scrolls.
constexpr float categoryPitch = 135;
/// Of the categories, three rows show whole and the next one's caption below them, above its icon:
/// the list's sign that it goes on then lies below the caption and over no icon.
constexpr int wholeCategories = 3;
// Ends just above the next icon, which is centred 19 below the middle of its row: its top edge
// lies 67.5 + 19 - 41 = 45.5 below the row's.
constexpr float nextCategoryCaption = 42;
constexpr float categoryIconSize = 82;
constexpr float entryPitch = 146;
constexpr Color highlight = Color::hex(0x35899a, 0.55f);

// The box for a resource pack is 110 wide and 95 high and lies mostly above the middle, which
// leaves room below for the gain that addThumbnail writes at y 46.
Bounds thumbnailBox(Detail detail) {
    switch (detail) {
    case Detail::unit:
    case Detail::ship:
        return Bounds::centered({110, 132});
    case Detail::resourcePack:
        return {-55, -70, 55, 25};
    case Detail::reagentPack:
        return Bounds::centered({143, 124});
    default:
        return Bounds::centered({100, 100});
    }
}

void addThumbnail(Group& card, const ShopEntry& entry) {
    const Bounds box = thumbnailBox(entry.detail);
    // The catalogue may shift and scale a picture; without those values it sits at the centre of
    // its box at scale 1.
    const Record& look = entry.viewParams();
    ui::createImageRect({.group = card,
                         .image = entry.picturePath(),
                         .x = box.center().x + float(look["xKoefInc"].numberOr(0)),
                         .y = box.center().y + float(look["yKoefInc"].numberOr(0)),
                         .width = box.width(),
                         .height = box.height(),
                         .showsAThing = true})
        .setScale(float(look["scale"].numberOr(1)));
    if (const auto gain = entry.shownGain(); gain && entry.detail == Detail::resourcePack)
        addGain(card, {0, 46}, 30, *gain);
}

// The group returned has its origin at the column's centre, while left is the edge of the
// contents, with the frame reaching beyond it.
Group& addColumn(Group& parent, float left, float width) {
    auto& column = parent.add<Group>({.x = left + width / 2});
    gameui::createFrame(column, {.box = Bounds::centered({width, cardHeight}).grown(frameMargin),
                                 .type = gameui::WindowType::info});
    return column;
}

/// A deep link may select a row that lies out of sight.
void bringIntoSight(engine::ScrollView& list, std::size_t row, float pitch) {
    // The clamp moves the list by the least that shows the whole row. With rows of 135 in a list
    // 447 high, row 5 allows offsets from 675 + 135 - 447 = 363 to 675: a list at 0 goes to 363,
    // one at 400 stays. The list must be at least one row high, or the clamp's limits would cross.
    const float top = float(row) * pitch;
    list.scrollTo(std::clamp(list.offset(), top + pitch - list.size.height, top), 100ms);
}

} // namespace

void ShopDetailView::create() {
    dim();
    gameui::Window& window = createWindow();
    float left = window.frame().left + sideMargin - frameMargin;
    addCategories(window.content(), left + categoryWidth / 2);

    left += categoryWidth + columnGap;
    // Inside the column's frame, the list leaves a strip at each end for its signs that it goes on.
    _entries = &addColumn(window.content(), left, entryWidth)
                    .add<engine::ScrollView>({.width = entryWidth,
                                              .height = cardHeight - 2 * ui::scrollSignDepth(),
                                              .name = "entries"});
    ui::addScrollSigns(*_entries);

    // The frames of both columns reach past their contents, so twice the margin is added to keep
    // columnGap between the frames.
    left += entryWidth + columnGap + 2 * frameMargin;
    // Moves the origin from the column's centre to its top edge, from which the cards count their
    // y.
    _detail = &addColumn(window.content(), left, cardWidth).add<Group>({.y = -cardHeight / 2});

    showPage(_model.catalogue().pageFor(params().selectedShopDetail));
    window.show({.animate = gameui::Animate::fade});
}

void ShopDetailView::onResourcePanel(const std::string& resourceName) {
    showPage(_model.catalogue().pageFor(ShopDetail{"resources", resourceName}));
}

// While a present opens, the press is dropped. Otherwise the window's answer carries whether
// something was bought.
void ShopDetailView::onClosePressed() {
    if (!_model.presentOpening())
        dismiss(ViewAnswer{.didBought = _model.didBought()});
}

void ShopDetailView::addCategories(Group& parent, float x) {
    _categories = &parent.add<engine::ScrollView>(
        {.x = x,
         .width = categoryWidth,
         .height = float(wholeCategories) * categoryPitch + nextCategoryCaption,
         .name = "categories"});
    // Six categories make a scroll length of 6 * 135 + 42 = 852 in a list 447 high, so the last
    // offset is 405, exactly three rows.
    const std::size_t count = _model.catalogue().categories().size();
    for (std::size_t place = 0; place < count; ++place)
        addCategoryCard(Category(place), (float(place) + 0.5f) * categoryPitch);
    // Scrolled to its end, the list stops with a whole row at its top and the caption's room
    // empty below the last one, so that the sign that it goes back up lies over no icon either.
    _categories->setScrollLength(float(count) * categoryPitch + nextCategoryCaption);
    ui::addScrollSigns(*_categories);
}

void ShopDetailView::addCategoryCard(Category category, float y) {
    const ShopCategory& shown = _model.catalogue()[category];
    // A tap names the category alone, and showPage adds its first entry.
    auto& card =
        ui::createButton({.group = _categories->content(),
                          .name = "category-" + shown.key,
                          .x = categoryWidth / 2,
                          .y = y,
                          .width = categoryWidth,
                          .height = categoryPitch,
                          .onpress = [this, category] { showPage({category}, Asked::byTap); }});
    gameui::createFrame(card.drawContent(), {.box = card.face(), .type = gameui::WindowType::info});
    _categoryCaptions.push_back(&ui::createText({.group = card.drawContent(),
                                                 .text = ui::upper(shown.title),
                                                 .y = -42,
                                                 .size = 30,
                                                 .font = pFont::button,
                                                 .maxWidth = categoryWidth - 50}));
    if (!shown.picturePath.empty())
        ui::createImageRect({.group = card.drawContent(),
                             .image = shown.picturePath,
                             .y = 19,
                             .width = categoryIconSize,
                             .height = categoryIconSize,
                             .showsAThing = true});
}

// Expects an emptied list. The new one starts at the top, from where showPage scrolls on to a
// linked row.
void ShopDetailView::listEntries(Category category) {
    const std::size_t count = _model.catalogue()[category].entries.size();
    for (std::size_t place = 0; place < count; ++place)
        addEntryCard({category, place}, (float(place) + 0.5f) * entryPitch);
    _entries->setScrollLength(float(count) * entryPitch);
    _entries->scrollTo(0);
}

// The page must name both category and entry. Its highlight can be found by the entry's place
// because listEntries adds the cards in order and showPage empties the vector first.
void ShopDetailView::addEntryCard(const ShopPage& page, float y) {
    const ShopEntry& entry = _model.catalogue()[*page.category].entries[*page.entry];
    auto& card = ui::createButton({.group = _entries->content(),
                                   .name = "entry-" + entry.viewParams()["image"].textOr(""),
                                   .x = entryWidth / 2,
                                   .y = y,
                                   .width = entryWidth,
                                   .height = entryPitch,
                                   .onpress = [this, page] { showPage(page, Asked::byTap); }});
    addDivider(card.drawContent(), entryPitch / 2, entryWidth - 20);
    _entryHighlights.push_back(&card.drawContent().add<Rectangle>({.width = entryWidth - 16,
                                                                   .height = entryPitch - 10,
                                                                   .cornerRadius = 10,
                                                                   .color = highlight}));
    addThumbnail(card.drawContent(), entry);
}

void ShopDetailView::showPage(ShopPage page, Asked asked) {
    // Comes before _page changes, so that a request made meanwhile leaves no trace.
    if (_model.presentOpening())
        return;
    // A link that finds nothing opens the first category, and a category its first entry, so
    // that the card is never an empty frame.
    if (!page.category)
        page = {Category(0)};
    if (!page.entry && !_model.catalogue()[*page.category].entries.empty())
        page.entry = 0;
    // The exchange stores the new page and yields the old one. _page starts without a category, so
    // the first call fills the list. A tap on an entry keeps the category, and the list with the
    // pressed button in it survives.
    if (page.category != std::exchange(_page, page).category || !page.entry) {
        // The highlights point at nodes inside this content, so the two must be emptied together.
        _entries->content().clear();
        _entryHighlights.clear();
        if (page.category)
            listEntries(*page.category);
    }
    for (std::size_t place = 0; place < _categoryCaptions.size(); ++place)
        _categoryCaptions[place]->setTextColor(page.category == Category(place) ? pColor::green
                                                                                : pColor::main);
    for (std::size_t place = 0; place < _entryHighlights.size(); ++place)
        _entryHighlights[place]->isVisible = page.entry == place;

    // Done even when the new category has no entries, or the previous card would stay beside an
    // empty list.
    _detail->clear();
    if (page.category && asked == Asked::byLink)
        bringIntoSight(*_categories, std::size_t(*page.category), categoryPitch);
    if (page.entry) {
        // Must follow listEntries, which sets the scroll length and puts the list back to its top.
        if (asked == Asked::byLink)
            bringIntoSight(*_entries, *page.entry, entryPitch);
        showDetail(_model.catalogue()[*page.category].entries[*page.entry]);
    }
}

void ShopDetailView::showDetail(const ShopEntry& entry) {
    auto& card = _detail->add<Group>({.name = "card-" + entry.viewParams()["image"].textOr("")});
    // There is no default: a new Detail value without a case here would leave its card an empty
    // group.
    switch (entry.detail) {
    case Detail::presents:
        return loadPresentItemView(card, _model, entry);
    case Detail::registration:
        return loadRegistrationItemView(card, _model, entry);
    case Detail::unit:
        return loadRobotItemView(card, _model, entry);
    case Detail::resourcePack:
    case Detail::reagentPack:
        return loadPackItemView(card, _model, entry);
    case Detail::ship:
        return loadShipItemView(card, _model, entry);
    }
}

} // namespace orbivane::shop
