/// The rules of the unit window: its cards, what they are called, and which lead to the converter.
#pragma once

#include "GameViews/Ship/OptionCardsModel.hpp"

#include <set>

namespace orbivane {

struct OptionName {
    std::string name = {};
    /// Set for a weapon that heals or repairs, which the text about damage would not suit.
    std::string customDescription = {};
};

class InfoViewModel final : public OptionCardsModel {
public:
    explicit InfoViewModel(const ViewData& params);

    std::shared_ptr<GameObject> subject() const override;
    OptionCards optionsArray() const override;
    OptionName currentOptionName(const OptionCard& card) const;

private:
    std::shared_ptr<GameUnit> unit() const;
    bool isTreatment(const OptionCard& card) const;
    bool offersUpgrade(const OptionCard& card) const override;
    void tellShortage(ResourceType missing, Purchase purchase) override;

    std::shared_ptr<GameObject> _object;
    /// What the implants in the hold could raise on this unit when the window opened.
    std::set<ResourceType> _availableOptionsToUpdate;
};

} // namespace orbivane
