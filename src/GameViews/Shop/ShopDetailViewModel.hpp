/// The rules of the shop: paying for units, packs and ships, and opening the presents.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameViews/Shop/ShopCatalogue.hpp"

namespace orbivane::shop {

enum class ShipStanding { worse, owned, forSale };

class ShopDetailViewModel : public ViewModel {
public:
    ShopDetailViewModel();

    const ShopCatalogue& catalogue() const { return _catalogue; }
    /// Whether the hold or the ship has changed. Resource packs do not count.
    bool didBought() const { return _didBought; }

    /// A new unit or ship of an entry; null when it has no definition.
    static std::shared_ptr<GameObject> offeredObject(const ShopEntry& entry);
    static ShipStanding standingOf(const ShopEntry& ship);

    // Each answers whether it was paid; a shortage is told in a toast
    bool buyUnit(const ShopEntry& entry);
    bool buyPack(const ShopEntry& entry);
    bool buyShip(const ShopEntry& entry);

    // Presents, by their records in the catalogue
    static std::shared_ptr<GameEvent> presentEvent(const Record& present);
    /// False when it is not ready, or when the system first has to ask for the player's consent.
    static bool mayOpenPresent(const Record& present);
    /// Gives the rewards and starts the next countdown at once, and shows the rewards once the box
    /// has opened, even when the shop is gone by then. `onOpened` follows.
    void openPresent(const Record& present, Millis boxOpening, Callback onOpened);
    /// The shop takes no taps while a box opens and shuts.
    bool presentOpening() const { return _openBoxes > 0; }

private:
    static bool pay(const Resources& price);

    ShopCatalogue _catalogue;
    bool _didBought = false;
    int _openBoxes = 0;
};

} // namespace orbivane::shop
