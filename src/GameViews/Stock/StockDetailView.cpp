/*
 * The window is built hidden, its row is filled from the view model, and only then is it shown.
 * Pressing a card opens the unit window or the converter over this one, and the rigs stand still
 * until an answer comes back. Answers that report a change, and purchases in the shop, lead back
 * to the one method that fills the row. The row and the notice for an empty hold are created once
 * and reused by each refill.
 */
#include "GameViews/Stock/StockDetailView.hpp"

#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Stock/StockCardView.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::stock {
namespace {

constexpr float windowY = 424;
constexpr float windowHeight = 632;
constexpr float rowY = 42;
constexpr float rowMargin = 20;
/// The row's chevrons lie on the title bar, this much below its middle, where the close button
/// that overhangs the bar's right end leaves them room.
constexpr float signsBelowCaption = 18;

} // namespace

void StockDetailView::create() {
    dim();
    gameui::Window& window = setWindow(gameui::createDefaultWideWindow(
        {.group = this,
         .y = windowY,
         .height = windowHeight,
         .caption = ui::Caption{.text = ui::upper(LOC("ship_stock"))},
         .hide = true}));
    _emptyNotice = &ui::createText({.group = window.content(),
                                    .text = LOC("stock.detail.empty"),
                                    .y = rowY,
                                    .size = 30,
                                    .maxWidth = 0.8f * screenW});
    _row = &window.content().add<engine::TableView>({.y = rowY,
                                                     .width = visibleW(),
                                                     .height = stockCardSize.y,
                                                     .axis = engine::Axis::horizontal,
                                                     .name = "bays"});
    // The row spans the screen, so its chevrons lie at the ends of the title bar above the cards
    // rather than on the pictures at the screen's edges.
    const float captionY = window.content().toLocal(window.caption()->toStage()).y;
    // The shift counts from the row's own middle, hence the subtraction of its y. With the caption
    // at -300 in the content it would be -300 + 18 - 42 = -324.
    ui::addScrollSigns(*_row, {.crossShift = captionY + signsBelowCaption - rowY});
    // A change of screen width resizes the row, then scrolls it to the offset it already has, so
    // that its position is worked out again for the new width.
    gameui::followScreen(*_row, [this] {
        _row->size.width = visibleW();
        _row->scrollTo(_row->offset());
    });
    createStockView();
    window.show({.animate = gameui::Animate::popfrom, .time = 100ms, .x = centerX, .y = centerY});
}

void StockDetailView::createStockView() {
    const StockCards cards = _model.objects(params().key.value_or("droids"));
    // The list is captured by value because bays are also built later, as they scroll into sight,
    // when this method has long returned. Each card's callback likewise keeps its own copy of the
    // card.
    const auto build = [this, cards](Group& bay, int index) {
        const StockCard& card = cards[index];
        drawStockCard(bay, {.card = card, .playsDeath = _isFillingRow, .onOpen = [this, card] {
                                openCard(card);
                            }});
    };
    _emptyNotice->isVisible = cards.empty();
    // The builder reads this flag at the moment it builds a bay. Wrecks in the opening bays
    // therefore play their fall, while those scrolled to afterwards already lie.
    _isFillingRow = true;
    _row->setRows({.count = int(cards.size()),
                   .pitch = stockCardSize.x,
                   .build = build,
                   .margin = rowMargin});
    _isFillingRow = false;
}

void StockDetailView::openCard(const StockCard& card) {
    if (card.kind == CardKind::unit)
        openOver(views::info, {.unit = card.object});
    else
        openOver(views::converter, {.object = card.object});
}

void StockDetailView::openOver(ViewName view, ViewData data) {
    enableRigAnimations(false);
    gameModelShowView({.view = view, .isModal = true, .data = std::move(data)});
}

void StockDetailView::onAnswer(const ViewAnswer& answer) {
    // Rigs start again first, because the unit window's answer may lead straight on to the
    // converter, and opening that stops them once more. In the opposite order they would move
    // beneath the new window.
    enableRigAnimations(true);
    if (answer.fromView == views::converter && answer.needUpdate)
        createStockView();
    if (answer.fromView == views::info && answer.nextView == views::converter)
        openOver(views::converter, {.object = answer.object,
                                    .componentOptionName = answer.componentOptionName,
                                    .isUpdateView = true});
}

void StockDetailView::onResourcePanel(const std::string& resourceName) {
    // The shop also sells droids, and ships with a hold of their own.
    showShop({.key = "resources", .objects = resourceName}, [this](const ViewAnswer& answer) {
        // Closing the shop without buying leaves the row as it is.
        if (answer.didBought)
            createStockView();
    });
}

// This reaches only the rigs in the row at the time of the call, and needs the row to have been
// created.
void StockDetailView::enableRigAnimations(bool enabled) {
    _row->walk([enabled](Node& node) {
        if (auto* rig = dynamic_cast<gameui::RigObject*>(&node))
            rig->isPlaying = enabled;
    });
}

} // namespace orbivane::stock
