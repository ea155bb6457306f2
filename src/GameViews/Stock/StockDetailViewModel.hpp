/// What the cargo hold shows: the crew's units one by one, and the loot in stacks.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::stock {

enum class CardKind {
    unit,    ///< One of the crew's own, which leads to the unit window.
    salvage, ///< A wreck, a container or a capsule, which leads to the converter.
    keepsake ///< Loot that is only looked at.
};

struct StockCard {
    /// The first of its stack.
    std::shared_ptr<GameObject> object = {};
    CardKind kind = CardKind::unit;
    int count = 1;
};

using StockCards = std::vector<StockCard>;

class StockDetailViewModel : public ViewModel {
public:
    /// The cards of "soldiers", "workers", "spacesuits", "droids", "loot" or "all"; none for any
    /// other key. Sorts the hold's own lists.
    StockCards objects(std::string_view key) const;
};

} // namespace orbivane::stock
