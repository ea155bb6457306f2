/// The rules of the space trader, who buys batches of food and metals, droids, suits and parts.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::shop {

struct SaleCard {
    enum class Kind { resources, robots, components };

    Kind t = Kind::resources;
    std::string caption = {};
    /// The minerals that one sale pays.
    Resource price = {};
    /// How many sales are left.
    int count = 1;
    /// What a resource card sells.
    ResourceType resource = {};
    /// The unit, or the first of the equal components, as it was when the window opened.
    std::shared_ptr<GameObject> object = {};

    bool sold() const { return count <= 0; }
};

class SaleShopViewModel : public ViewModel {
public:
    static constexpr int batchSize = 50;

    SaleShopViewModel();

    const std::vector<SaleCard>& cards() const { return _infoArray; }

    /// Sells one of a card's goods. False, with nothing changed, when they are no longer there.
    bool soldItem(std::size_t index);

private:
    void addResourceCards();
    void addRobotCards();
    void addComponentCards();

    std::vector<SaleCard> _infoArray;
};

} // namespace orbivane::shop
