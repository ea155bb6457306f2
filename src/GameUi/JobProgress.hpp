/// A running upgrade or conversion: its bar and countdown, and the button that speeds it up.
#pragma once

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "GameUi/Prices.hpp"
#include "GameUi/ProgressPanel.hpp"

namespace orbivane::gameui {

struct JobProgressOptions {
    ui::Parent group = {};
    /// The centre of the panel, which is 100 high.
    float x = 0;
    float y = 0;
    float width = 800;
    /// The text of "info.updateInProgress" when absent.
    std::optional<std::string> caption = {};
    /// In seconds.
    double totalTime = 0;
    /// The centre of the button, from that of the panel.
    Vec2 buttonPosition = {0, 104};
    float buttonWidth = 460;
    /// The button is named "speedUp".
    Callback onSpeedUp = {};
};

class JobProgress : public Group {
public:
    explicit JobProgress(const JobProgressOptions& options);

    /// Moves the bar and the countdown, and prices the button for the time that is left.
    void update(const EventProgress& progress);

    ProgressPanel& panel() const { return *_panel; }
    PriceButton& speedUpButton() const { return *_button; }

private:
    ProgressPanel* _panel = nullptr;
    PriceButton* _button = nullptr;
};

JobProgress& createJobProgress(const JobProgressOptions& options);

} // namespace orbivane::gameui
