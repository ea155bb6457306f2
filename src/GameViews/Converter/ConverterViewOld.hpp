/// The older converter's window: no tabs, and two keys in the slot column for a broken robot.
#pragma once

#include "GameViews/Converter/ConverterViewModelOld.hpp"
#include "GameViews/Converter/ConverterWindow.hpp"

namespace orbivane::converter {

class ConverterViewOld : public ConverterWindow {
public:
    using ConverterWindow::ConverterWindow;

private:
    void create() override;
    ConverterCoreModel& model() override { return _model; }
    void showObjects() override;

    void showChoices();

    ConverterViewModelOld& _model = makeModel<ConverterViewModelOld>();
    Handle<Group> _choices;
};

} // namespace orbivane::converter
