/// The machine itself: object + slot = result, the power bar and the button that fits the moment.
#pragma once

#include "GameUi/JobProgress.hpp"
#include "GameViews/Converter/ConverterCoreModel.hpp"

namespace orbivane::converter {

/// It follows its model by itself, toasts included, and shows only its invitation while the model
/// is empty. Its controls: power+, power-, convert, slot, repairFirst, nanoClean, speedUp, done.
class WorkPanel : public Group {
public:
    /// The box is in the parent, and should be at least 550 by 520.
    WorkPanel(ConverterCoreModel& model, Bounds box);

    /// What it says while nothing is in it: how to put something in. Empty says nothing.
    void setInvitation(std::string text);

private:
    void showObject();
    void addInvitation();
    void updateOptions();

    void addPowerBar();
    void addProgressWindow();
    void addButton(const char* control, const char* captionKey, const char* icon, Resources price,
                   Callback onPress, bool isEnabled = true);
    void addConvertButton(const Offer& offer);
    void addHint(const Offer& offer);
    void addNanoCleanView();
    void addRepairPrompt(const RepairPrompt& prompt);

    ConverterCoreModel& _model;
    std::string _invitation;
    /// Around the panel's own origin.
    Bounds _area;
    /// The row of boxes and the power bar, which the nano-clean and the repair prompt hide.
    Handle<Group> _machine;
    /// Whatever follows the slot or the power.
    Handle<Group> _offerLayer;
    Handle<gameui::ProgressPanel> _powerBar;
    Handle<gameui::JobProgress> _progressWindow;
};

} // namespace orbivane::converter
