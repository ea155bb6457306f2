/// The space trader's window: his patter, and a row of everything that he would buy.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Shop/SaleShopViewModel.hpp"

namespace orbivane::shop {

class SaleShopView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void onClosePressed() override { dismiss(ViewAnswer{}); }

    void drawCard(Group& slot, std::size_t index);

    SaleShopViewModel& _model = makeModel<SaleShopViewModel>();
};

} // namespace orbivane::shop
