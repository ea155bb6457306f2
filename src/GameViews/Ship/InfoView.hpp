/// The unit window: a unit of the hold with a row of cards to repair it by, and two ways on to the
/// converter, which its opener takes for it.
#pragma once

#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/InfoWindow.hpp"
#include "GameViews/Ship/InfoViewModel.hpp"
#include "GameViews/Ship/OptionCardsView.hpp"

namespace orbivane {

class InfoView : public OptionCardsView {
public:
    using OptionCardsView::OptionCardsView;

private:
    void create() override;
    void onClosePressed() override { dismiss(ViewAnswer{}); }
    void redraw() override;
    void drawProgress(Group& group, const OptionCard& card) override;

    /// `valueRaised` leaves room below the value for a button.
    void drawCardFace(Group& group, const OptionCard& card, bool valueRaised);
    /// What the card's button offers; nothing while the unit is being upgraded.
    CardOffer shownOffer(const OptionCard& card) const;
    void addCardControls(Group& group, const OptionCard& card);
    void addDebugButton(Group& group, const OptionCard& card);
    void select(const OptionCard& card);
    void handToConverter(std::optional<std::string> optionName);

    InfoViewModel& _model = makeModel<InfoViewModel>(params());
    gameui::InfoWindow* _window = nullptr;
    engine::ScrollView* _row = nullptr;
};

} // namespace orbivane
