/// The base of the ship window and the unit window: option cards, which give way to a progress
/// panel while an upgrade runs.
#pragma once

#include "GameUi/JobProgress.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Ship/OptionCardsModel.hpp"

namespace orbivane {

class OptionCardsView : public gameui::Overlay {
public:
    using Overlay::Overlay;

    /// Also redraws, since prices depend on what the shop or a dialog may just have changed.
    void configurePanels() override;

protected:
    /// Draws the cards for the first time, and takes up a running upgrade. `cards` is hidden while
    /// one runs, and its progress is drawn beside it.
    void showCards(OptionCardsModel& model, Group& cards);

    /// Draws all that shows a value or a price anew.
    virtual void redraw() = 0;
    virtual void drawProgress(Group& group, const OptionCard& card) = 0;

    // For `redraw` and `drawProgress`
    void addRepairButton(const OptionCard& card, gameui::PriceButtonOptions look);
    void addJobProgress(const OptionCard& card, gameui::JobProgressOptions look);

private:
    void showProgress(const OptionCard& card);
    void hideProgress();
    void showResult();

    OptionCardsModel* _cardsModel = nullptr;
    Group* _cards = nullptr;
    Group* _progress = nullptr;
    Handle<gameui::JobProgress> _job;
};

/// What the driver calls a card or its button: "armor", "repair-armor".
std::string cardControlName(const OptionCard& card, std::string_view action = {});

} // namespace orbivane
