/*
 * Builds the trader's window: his portrait and speech above, and below them a row of cards that
 * scrolls sideways, one for each card of the view model. A table asks for a slot to be filled by
 * index, and `drawCard` fills it according to the card's kind. A press on a card's button asks the
 * model to sell, and on success the same slot is drawn anew from the changed card. The view keeps
 * no copy of the goods, so what it shows comes from the model at the time of drawing.
 */
#include "GameViews/Shop/SaleShopView.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "Engine/Widgets/TableView.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/gameui.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::shop {
namespace {

constexpr float portraitSize = 150;
constexpr float portraitY = -150;
constexpr float rowY = 108;
constexpr float rowHeight = 360;
constexpr float rowMargin = 25;

constexpr float cardPitch = 300;
// The box is 288 wide, so a pitch of 300 leaves 12 units between neighbours. It ends at 108, and
// the button, 64 high around 142, starts right below at 110 and ends at 174. Frame and button
// together run from -178 to 174 and fit the row's height of 360; a change to one of these figures
// has to keep that true.
constexpr Bounds cardBox{-144, -178, 144, 108};
constexpr float captionY = -146;
constexpr float amountsY = 66;
constexpr float buttonY = 142;
constexpr float soldAlpha = 0.5f;

// Portrait and speech are laid out from the window's left edge, so they follow its width. The
// portrait covers 150 units from `left`, and the speech starts 24 after it.
void addTrader(gameui::Window& window) {
    const float left = window.frame().left + 50;
    // The negative horizontal scale mirrors the picture.
    ui::createImageRect({.group = window.content(),
                         .image = "GameResources/dialogs/avatars/m5.png",
                         .x = left + portraitSize / 2,
                         .y = portraitY,
                         .width = portraitSize,
                         .height = portraitSize,
                         .scale = {-1, 1},
                         .showsAThing = true});
    ui::createText({.group = window.content(),
                    .text = LOC("main.saleshop.description"),
                    .x = left + portraitSize + 24,
                    .y = portraitY,
                    .width = window.frame().width() - 300,
                    .size = 25,
                    .color = pColor::green,
                    .font = pFont::dialog,
                    .align = anchors::left,
                    .maxHeight = portraitSize - 20});
}

/// How many sales are left, as "3 left", and after it the icon and the amount of one sale.
void addAmounts(Group& slot, int count, const std::string& icon, const std::string& amount) {
    constexpr float iconSize = 44;
    auto& line = slot.add<Group>({.y = amountsY});
    // The count ends at the line's origin, and the icon and amount follow to the right of it: the
    // icon from 10 to 54, the amount from 58. The parts therefore keep their distances however
    // long the count is.
    line.anchorsChildren = true;
    ui::createText({.group = line,
                    .text = LOC("main.saleshop.left", double(count)),
                    .size = 28,
                    .font = pFont::panel,
                    .align = anchors::right});
    // An empty icon means that there is no amount to show either, so the line ends after the
    // count.
    if (icon.empty())
        return;
    ui::createImageRect({.group = line,
                         .image = ui::interfaceImage(icon),
                         .x = 10,
                         .width = iconSize,
                         .height = iconSize,
                         .align = anchors::left,
                         .showsAThing = true});
    ui::createText({.group = line,
                    .text = amount,
                    .x = iconSize + 14,
                    .size = 32,
                    .font = pFont::panel,
                    .align = anchors::left});
}

void addBatch(Group& slot, const SaleCard& card) {
    ui::createImageRect({.group = slot,
                         .image = ui::interfaceImage("shop/shop-resources-" +
                                                     std::string(card.resource.name()) + "-1"),
                         .y = -42,
                         .width = 176,
                         .height = 152,
                         .showsAThing = true});
    // The amount is negative because the player hands it over, in contrast to the plus of a
    // component's bonus.
    addAmounts(slot, card.count, card.resource.infoView()->icon,
               std::to_string(-SaleShopViewModel::batchSize));
}

void addRobot(Group& slot, const GameObject& unit) {
    // Stars need both the workshop's data, which gives the length of the row, and a medal value,
    // which gives how many are filled. A unit that lacks either gets no row at all.
    if (const auto& workshop = unit.convertationData();
        workshop && unit.hasCurrentOption(features::medal))
        gameui::createStarRow({.group = slot,
                               .y = -110,
                               .count = workshop->medals.value_or(0),
                               .filled = int(unit.currentValue(features::medal))});
    // Pictures of units differ in size, so each is fitted into one box, 240 by 186, that lies
    // within the card's frame.
    if (const auto picture = unit.saleshopViewParams())
        gameui::fitInto(gameui::createObjectPicture(slot, *picture), {-120, -94, 120, 92});
}

void addComponent(Group& slot, const GameComponent& component, int count) {
    ui::createImageRect({.group = slot,
                         .image = component.avatarPath(),
                         .y = -42,
                         .width = 130,
                         .height = 130,
                         .showsAThing = true});
    // A component without a feature has no bonus to quote, so only the count is shown.
    const Resource* feature = component.feature();
    if (!feature)
        return addAmounts(slot, count, "", "");
    // Two ids have icons of their own; the rest take the icon of their feature's type. The text
    // beside it is the feature's value, so 15 reads "+15", or "+15%" when the component counts in
    // percent.
    const std::string icon = component.id() == "7"    ? "info-repair"
                             : component.id() == "18" ? "info-hill"
                                                      : feature->type().infoView()->icon;
    addAmounts(slot, count, icon,
               "+" + feature->value().text() + (component.calculateWithPercent() ? "%" : ""));
}

// A card without an object is one of resources and is named after the resource. The others join
// type and id, as in "sell-", the type's name and "-7".
std::string sellButtonName(const SaleCard& card) {
    if (!card.object)
        return "sell-" + std::string(card.resource.name());
    return "sell-" + std::string(card.object->unitType().name()) + "-" + card.object->id();
}

} // namespace

void SaleShopView::create() {
    dim();
    gameui::WindowOptions options = standardWindow();
    options.caption = ui::Caption{.text = ui::upper(LOC("main.saleshop.title"))};
    gameui::Window& window = createWindow(options);
    addTrader(window);

    auto& row =
        window.content().add<engine::TableView>({.y = rowY,
                                                 .width = window.frame().width() - 2 * rowMargin,
                                                 .height = rowHeight,
                                                 .axis = engine::Axis::horizontal,
                                                 .name = "goods"});
    // The number of rows is set once. That holds because a sale lowers a card's count but leaves
    // the card in the list, so the indices stay valid too.
    row.setRows({.count = int(_model.cards().size()),
                 .pitch = cardPitch,
                 .build = [this](Group& slot, int index) { drawCard(slot, std::size_t(index)); }});
    ui::addScrollSigns(row);
    window.show({.animate = gameui::Animate::fade});
}

void SaleShopView::drawCard(Group& slot, std::size_t index) {
    const SaleCard& card = _model.cards()[index];
    // The slot may already hold an earlier drawing, after a sale for instance, so it is emptied
    // first. Its alpha is set both ways for the same reason.
    slot.clear();
    slot.alpha = card.sold() ? soldAlpha : 1;
    gameui::createFrame(slot, {.box = cardBox, .type = gameui::WindowType::info});
    ui::createText({.group = slot,
                    .text = ui::upper(card.caption),
                    .y = captionY,
                    .size = 30,
                    .color = pColor::green,
                    .font = pFont::button,
                    .maxWidth = cardBox.width() - 50});
    // Robots and components dereference the card's object, so the model must set one for these two
    // kinds. Only resource cards may go without.
    if (card.t == SaleCard::Kind::resources)
        addBatch(slot, card);
    else if (card.t == SaleCard::Kind::robots)
        addRobot(slot, *card.object);
    else
        addComponent(slot, *card.object->as<GameComponent>(), card.count);

    // The index is captured, not the card, so the redraw reads the new count from the model. When
    // the sale is refused the slot is left as it is.
    const auto sell = [this, &slot, index] {
        if (_model.soldItem(index))
            drawCard(slot, index);
    };
    // A sold card keeps its button in view, but the button no longer takes touches.
    gameui::createPriceButton({.group = slot,
                               .name = sellButtonName(card),
                               .y = buttonY,
                               .w = 270,
                               .h = 64,
                               .caption = {.text = LOC("main.saleshop.sold")},
                               .iconParams = {.icon = "icon-shop", .tint = pColor::black},
                               .priceData = {card.price},
                               .onPress = sell})
        .ignoreTouch(card.sold());
}

} // namespace orbivane::shop
