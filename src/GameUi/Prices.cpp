/*
 * Draws rows of resource amounts with icons, alone or on a button beside its caption. A row is
 * sorted, then built item by item from right to left, each item placed by the width of those
 * already there. Later updates change the texts of existing items and leave the layout alone. A
 * button is built with its caption first, then gets its row, and last shrinks the row and shifts
 * the caption if they meet.
 */
#include "GameUi/Prices.hpp"

#include "GameUi/TimePanel.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace orbivane::gameui {
namespace {

/// From right to left; other types follow in the order given.
constexpr ResourceType ranking[] = {features::capacity, features::armor,     features::seconds,
                                    features::crash,    features::crashShip, features::explorers,
                                    features::energy,   features::minerals,  features::metals,
                                    features::food};

constexpr float amountShare = 0.7f;
constexpr float gapStep = 20;
constexpr float amountGap = 3;
constexpr float clockOverlap = 5;
constexpr float rightInset = 15;
constexpr float bottomShare = 0.12f;
constexpr float liftShare = 0.033f;

// On a button
constexpr float upperLineShare = -0.2f;
constexpr float captionGap = 8;
/// What a price may take of a line that it shares with a caption.
constexpr float sharedLineShare = 0.62f;

// A type outside the ranking gets the array's length, 10, and so sorts after capacity at 0 or
// energy at 6.
auto rankOf(const Resource& price) {
    return std::ranges::find(ranking, price.type()) - std::begin(ranking);
}

// An empty result leaves the bare icon. Seconds return early as a clock, without sign or postfix.
std::string amountText(const Resource& price, const std::string& postFix) {
    if (!price.value().hasValue())
        return {};
    if (price.type() == features::seconds)
        return clockText(price.getValue());
    std::string amount = signedAmount(price.value());
    // A risk is no gain.
    const bool isRisk = price.type() == features::crash || price.type() == features::crashShip;
    if (isRisk && amount.starts_with('+'))
        amount.erase(0, 1);
    return amount + postFix;
}

DefaultButtonOptions longButton(const PriceButtonOptions& options) {
    DefaultButtonOptions button{.name = options.name,
                                .x = options.x,
                                .y = options.y,
                                .width = options.w,
                                .height = options.h,
                                .align = options.align,
                                .caption = options.caption,
                                .iconParams = options.iconParams,
                                .offset = options.offset,
                                .enabled = options.enabled,
                                .sound = options.sound,
                                .onpress = options.onPress};
    // Two lines need both a price and its place at the bottom; the caption then moves up to clear
    // it. With a height of 100 it is offset by -20 at size 27, unless the caller set either value.
    const bool hasTwoLines =
        options.priceViewOptions.verticalAligment == VerticalAligment::bottom &&
        !options.priceData.empty();
    if (hasTwoLines) {
        button.offset.y = button.offset.y.value_or(upperLineShare * options.h);
        button.caption.size = button.caption.size.value_or(0.27f * options.h);
    }
    return button;
}

} // namespace

// Text that does not parse as a number comes back unchanged. The sign is chosen after rounding to
// two decimals, so 0.125 gives "+0.13" while 0.004 becomes 0 and gets no plus.
std::string signedAmount(const Value& value) {
    const auto reading = value.parse();
    if (!reading)
        return value.text();
    const double amount = roundHalfUp(reading->number * 100) / 100;
    return (amount > 0 ? "+" : "") + numberText(amount);
}

PriceObject::PriceObject(const PriceObjectOptions& options) {
    const PriceViewOptions& view = options.priceViewOptions;
    Resources prices = options.prices;
    if (view.cleanZeroPrice)
        std::erase_if(prices,
                      [](const Resource& price) { return price.value().plainNumber() == 0; });
    // The order must be settled before items are added, since each takes its place from those
    // before it. A stable sort keeps unranked types in the order given.
    std::ranges::stable_sort(prices, {}, rankOf);
    for (const Resource& price : prices)
        addItem(price, view);

    // Items extend leftwards from the group's origin, so this sets the row's right end: 85 for a
    // width of 200. The height is read here because it is known only once the items are in.
    x = options.w / 2 - rightInset;
    y = view.verticalAligment == VerticalAligment::bottom ? bottomShare * options.h
                                                          : -liftShare * height();
}

void PriceObject::addItem(const Resource& price, const PriceViewOptions& view) {
    const ResourceType type = price.type();
    const DisplayRecord look =
        (view.priceViewParamsView == PriceView::infoView ? type.infoView() : type.priceView())
            .value_or(DisplayRecord{});
    // Read before the image and text join the group, as they change its width.
    const float right = -width() - gapStep * float(_items.size());

    auto& image =
        ui::createImageRect({.group = this,
                             .image = look.icon.empty() ? ui::blankImage : look.iconPath(),
                             .x = right,
                             .width = view.size,
                             .height = view.size,
                             .align = anchors::right,
                             .tint = findColor(look.tint).value_or(colors::white),
                             .showsAThing = !look.icon.empty()});
    // The amount ends just left of the icon: at size 40, 43 from the item's right edge, or 38 for
    // a clock.
    auto& text = ui::createText(
        {.group = this,
         .text = amountText(price, look.postFix),
         .x = right - view.size - amountGap + (type == features::seconds ? clockOverlap : 0),
         .size = amountShare * view.size,
         .color = view.priceTextColor,
         .font = pFont::panel,
         .align = anchors::right});
    _items.push_back({type, &image, &text, look.postFix});
}

// Searches from the back, so that of several items of one type the last added is found; null if
// there is none.
const PriceObject::Item* PriceObject::find(ResourceType type) const {
    const auto item = std::ranges::find(_items.rbegin(), _items.rend(), type, &Item::type);
    return item == _items.rend() ? nullptr : &*item;
}

// Rounds a copy to whole numbers, 2.5 to 3, and leaves prices without a value alone.
void PriceObject::updatePrices(const Resources& prices) {
    Resources rounded = prices;
    for (Resource& price : rounded)
        if (price.value().hasValue())
            price.setValue(roundHalfUp(price.getValue()));
    setSpecialPrices(rounded);
}

// Writes the value's own text, bypassing the sign and clock format of the first layout. Types not
// in the row are skipped, and nothing is added or moved.
void PriceObject::setSpecialPrices(const Resources& prices) {
    for (const Resource& price : prices)
        if (const Item* item = find(price.type()); item && price.value().hasValue())
            item->text->setText(price.value().text() + item->postFix);
}

PriceObject& createPriceObject(const PriceObjectOptions& options) {
    return options.group->add<PriceObject>(options);
}

PriceButton::PriceButton(const PriceButtonOptions& options) : DefaultButton(longButton(options)) {
    _price = &createPriceObject({.group = drawContent(),
                                 .w = options.w,
                                 .h = options.h,
                                 .prices = options.priceData,
                                 .priceViewOptions = options.priceViewOptions});
    if (!_price->prices().empty())
        makeRoom();
}

// Needs a row with some width, since it divides by it. On a shared line of 200, a caption of 60
// leaves the price 132, while one of 100 would leave 92, so the price takes its share of 124
// instead.
void PriceButton::makeRoom() {
    const bool sharesLine =
        !getText().empty() && std::abs(caption().y - _price->y) < _price->height() / 2;
    const float line = plate().width();
    const float room =
        sharesLine ? std::max(sharedLineShare * line, line - caption().width() - captionGap) : line;
    // Only ever shrinks. It must precede the caption's move, which relies on the scaled row's left
    // edge.
    _price->setScale(std::min(1.0f, room / _price->width()));
    if (sharesLine)
        endCaptionAt(_price->bounds().left - captionGap);
}

PriceButton& createPriceButton(const PriceButtonOptions& options) {
    return options.group->add<PriceButton>(options);
}

} // namespace orbivane::gameui
