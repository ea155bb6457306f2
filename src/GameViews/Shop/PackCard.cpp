/*
 * Fills the card of a pack from its shop entry: picture, gain and buy button, and for reagents a
 * heading too. The entry's detail picks one of two layouts, and whatever is not a reagent pack
 * gets the one for resources. The picture goes in first, so the later pieces lie over it.
 */
#include "GameViews/Shop/Cards.hpp"

#include "GameUi/gameui.hpp"

namespace orbivane::shop {
namespace {

struct PackLayout {
    float pictureY = 0;
    engine::Size picture;
    Vec2 gainAt;
};

constexpr PackLayout resourceLayout{200, {440, 380}, {-160, 443}};
constexpr PackLayout reagentLayout{268, {293, 253}, {215, 268}};
constexpr float gainSize = 60;

std::string textNamedBy(const Record& key) {
    // A record that holds no text gives an empty string without a lookup, which the heading
    // accepts.
    return key.isText() ? LOC(key.textOr("")) : "";
}

} // namespace

void loadPackItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry) {
    const bool isReagent = entry.detail == Detail::reagentPack;
    const PackLayout& layout = isReagent ? reagentLayout : resourceLayout;
    ui::createImageRect({.group = card,
                         .image = entry.picturePath(),
                         .y = layout.pictureY,
                         .width = layout.picture.width,
                         .height = layout.picture.height,
                         .showsAThing = true});
    if (isReagent)
        addHeading(card, textNamedBy(entry.viewParams()["title"]),
                   textNamedBy(entry.viewParams()["description"]));
    if (const auto gain = entry.shownGain())
        addGain(card, layout.gainAt, gainSize, *gain);
    // The entry is copied into the callback, as the press comes long after this call; the model is
    // held by reference and must outlive the button.
    addBuyButton(card, LOC("shop.buy"), resourcesFromRecord(entry.item["price"]),
                 [&model, entry] { model.buyPack(entry); });
}

} // namespace orbivane::shop
