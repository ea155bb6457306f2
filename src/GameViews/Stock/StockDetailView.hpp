/// The cargo hold: one long row of bays, of which only those in sight are built.
#pragma once

#include "Engine/Widgets/TableView.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Stock/StockDetailViewModel.hpp"

namespace orbivane::stock {

class StockDetailView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void onAnswer(const ViewAnswer& answer) override;
    void onResourcePanel(const std::string& resourceName) override;

    /// Builds the row anew, scrolled to where it was.
    void createStockView();
    void openCard(const StockCard& card);
    void openOver(ViewName view, ViewData data);
    void enableRigAnimations(bool enabled);

    StockDetailViewModel& _model = makeModel<StockDetailViewModel>();
    engine::TableView* _row = nullptr;
    Node* _emptyNotice = nullptr;
    /// True while the bays that open the row are built.
    bool _isFillingRow = false;
};

} // namespace orbivane::stock
