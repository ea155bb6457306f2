/// The ore run's panel at the left edge: the way back, and how full the container is.
#pragma once

#include "Utils/ui/Label.hpp"

namespace orbivane::gameui {

struct RunnerPanelOptions {
    ui::Parent group = {};
    /// The `avatarPath()` of the droid's container.
    std::string container = {};
    /// The button is named "back".
    Callback onpressBack = {};
};

/// Invisible until `show`.
class RunnerPanel : public Group {
public:
    explicit RunnerPanel(const RunnerPanelOptions& options);

    void show();
    void hide();
    void updateConverterProgress(double fullness, double capacity);

private:
    void slideTo(float toX, Callback onComplete = {});

    Group* _plate = nullptr;
    ui::Label* _progressText = nullptr;
};

RunnerPanel& createRunnerPanel(const RunnerPanelOptions& options);

} // namespace orbivane::gameui
