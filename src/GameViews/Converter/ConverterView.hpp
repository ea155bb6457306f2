/// The converter's window: a column of tabs before the usual three, or upgrades alone without it.
#pragma once

#include "GameViews/Converter/ConverterViewModel.hpp"
#include "GameViews/Converter/ConverterWindow.hpp"

namespace orbivane::converter {

class ActionKey;

class ConverterView : public ConverterWindow {
public:
    using ConverterWindow::ConverterWindow;

private:
    void create() override;
    ConverterCoreModel& model() override { return _model; }
    void showObjects() override;
    void onEntryObject() override;

    void addTabs(const Bounds& box);
    void onTab(Selection selection);

    ConverterViewModel& _model = makeModel<ConverterViewModel>();
    Selection _selection = params().isUpdateView ? Selection::t_update : Selection::t_container;
    std::map<Selection, ActionKey*> _tabs;
};

} // namespace orbivane::converter
