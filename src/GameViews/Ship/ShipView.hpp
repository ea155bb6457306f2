/// The ship window: the ship in its berth, its four cards, and the way in to the storage deck.
#pragma once

#include "GameViews/Ship/OptionCardsView.hpp"
#include "GameViews/Ship/ShipViewModel.hpp"

namespace orbivane {

class ShipView : public OptionCardsView {
public:
    using OptionCardsView::OptionCardsView;

private:
    void create() override;
    void onAnswer(const ViewAnswer& answer) override;
    void redraw() override;
    void drawProgress(Group& group, const OptionCard& card) override;

    void drawShip();
    void drawRepairAll(const Resources& prices);
    void addCardButton(Group& group, const OptionCard& card);
    void sendToReview(const std::string& address);

    ShipViewModel& _model = makeModel<ShipViewModel>();
    Group* _leftPanel = nullptr;
    Group* _optionsList = nullptr;
};

} // namespace orbivane
