/// The rules of the ship window: its four cards, repairing everything at once, and timed upgrades.
#pragma once

#include "GameViews/Ship/OptionCardsModel.hpp"

namespace orbivane {

class ShipViewModel : public OptionCardsModel {
public:
    std::shared_ptr<GameObject> subject() const override;
    /// The storage caps, the gun, the hull and the generator.
    OptionCards optionsArray() const override;
    /// The caps of energy, metals and food, which one upgrade raises together.
    OptionCards storageCaps() const;
    bool hasRocketGun() const;

    /// Empty when nothing aboard is damaged. Each unit's share is capped at the amount on hand.
    Resources doRepairAllPrices() const;
    /// Mends the hull, every unit and the captain in full.
    void doRepairAll(const Resources& prices);
    void doShipUpdateForOption(const OptionCard& card);

private:
    bool offersUpgrade(const OptionCard& card) const override;
    void tellShortage(ResourceType missing, Purchase purchase) override;
};

} // namespace orbivane
