/// One bay of the cargo hold: an object under a lamp, with its name, its count and its button.
#pragma once

#include "GameViews/Stock/StockDetailViewModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::stock {

inline constexpr Vec2 stockCardSize{310, 500};

struct StockCardOptions {
    StockCard card = {};
    /// False shows a wreck already lying, for cards that are scrolled into sight.
    bool playsDeath = true;
    /// Opens the unit window for a unit, and the converter for salvage.
    Callback onOpen = {};
};

/// Draws round the origin of the group.
void drawStockCard(Group& group, const StockCardOptions& options);

} // namespace orbivane::stock
