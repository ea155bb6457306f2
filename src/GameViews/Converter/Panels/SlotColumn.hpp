/// The list of the reagents or components that may go into the slot.
#pragma once

#include "GameViews/Converter/ConverterCoreModel.hpp"
#include "Utils/ui/Label.hpp"
#include "Utils/ui/Parent.hpp"

namespace engine {
class TableView;
}

namespace orbivane::converter {

/// It follows its model by itself. Its rows are named "reagent-1", "component-13-1" and so on; a
/// unit for which the hold has no component is told so in "slotNotice".
class SlotColumn : public Group {
public:
    using ShopHandler = std::function<void(ShopDetail)>;

    /// The box is in the parent, 170 to 220 wide; the column draws no background of its own.
    /// `onShop` is given the shop's page for a row of which nothing is held.
    SlotColumn(ConverterCoreModel& model, Bounds box, ShopHandler onShop);

private:
    void showReagentsView();
    void addRow(Group& group, const SlotRow& row, Vec2 size);

    ConverterCoreModel& _model;
    ShopHandler _onShop;
    engine::TableView& _list;
    ui::Label& _emptyNotice;
};

} // namespace orbivane::converter
