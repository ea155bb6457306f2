/// The cards of the shop's detail column, and the pieces that they share.
///
/// A card fills a group whose origin is the middle of the column's top edge.
#pragma once

#include "GameViews/Shop/OfferFacts.hpp"
#include "GameViews/Shop/ShopDetailViewModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::shop {

inline constexpr float cardWidth = 600;
inline constexpr float cardHeight = 502;

void loadRobotItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry);
/// For packs of resources and of reagents.
void loadPackItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry);
void loadShipItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry);
void loadPresentItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry);
void loadRegistrationItemView(Group& card, ShopDetailViewModel& model, const ShopEntry& entry);

// Shared pieces

/// Either text may be empty.
void addHeading(Group& card, const std::string& caption, const std::string& description);
/// A value on a dark plate, with its icon over the plate's left end, which is at `left`.
void addFactPlate(Group& group, Vec2 left, float width, const Fact& fact);
/// At the card's lower right, named "buy".
void addBuyButton(Group& card, const std::string& caption, const Resources& price, Callback buy);
/// "+50" and the resource's icon, centred on a point.
void addGain(Group& group, Vec2 centre, float size, const Resource& gain);
/// The thin line between two stacked cards.
void addDivider(Group& group, float y, float width);

} // namespace orbivane::shop
