/// A framed bar that fills from the left, with a percentage and, for timed jobs, a countdown.
#pragma once

#include "GameUi/TimePanel.hpp"
#include "Utils/ui/Button.hpp"

namespace orbivane::gameui {

struct ProgressPanelOptions {
    ui::Parent group = {};
    /// Its buttons are called by this name and "+" or "-".
    std::string name = {};
    float x = 0;
    float y = 0;
    float width = 800;
    /// Of the frame's middle band; its two edges add 80 to this.
    float height = 20;
    std::optional<ui::Caption> caption = {};
    float progressLineHeight = 60;
    float percentProgressLineCornerRadius = 5;
    /// In seconds; gives the panel a countdown.
    std::optional<double> totalTime = {};
    bool changebleItems = false;
    bool showLeftSide = false;
    bool showRightSide = false;
    bool hideProgressText = false;
    /// Shows `valuetext` in place of the percentage.
    bool showValueText = false;
    /// Gives the bar a "-" and a "+" button, which call this with false and true.
    std::function<void(bool)> plusMinusPressed = {};
};

struct Progress {
    /// Per cent; limited to 0 to 100.
    double p = 0;
    /// Seconds left; without it the countdown stays.
    std::optional<double> t = {};
    double valuetext = 0;
    Millis animatedTime = 1000ms;
};

class ProgressPanel : public Group {
public:
    explicit ProgressPanel(const ProgressPanelOptions& options);

    void updateProgress(const Progress& progress);

    // Its parts
    /// The bar with its texts and buttons, around its own centre.
    Group& percentGroup() const { return *_percentGroup; }
    float totalWidth() const { return _totalWidth; }
    Rectangle& percentProgressLine() const { return *_fill; }
    ui::Label& percentProgressText() const { return *_percent.onTrack; }
    /// Null without `totalTime`.
    TimePanel* timeGroup() const { return _timeGroup; }

private:
    /// No one colour reads on both the dark track and the bright fill, so a text on the bar has a
    /// dark twin that is clipped to the fill.
    struct BarText {
        ui::Label* onTrack = nullptr;
        ui::Label* onFill = nullptr;
    };

    void placeBar(const ProgressPanelOptions& options);
    void addBar(const ProgressPanelOptions& options);
    void addButtons(const ProgressPanelOptions& options);
    void addTexts(const ProgressPanelOptions& options);
    BarText addBarText(ui::TextOptions text);
    void setFillWidth(float width);
    /// Ends the bar, and its percentage, before a countdown that has grown to the left.
    void makeWayForTheTime();
    float barRight() const;

    Group* _percentGroup = nullptr;
    Rectangle* _track = nullptr;
    Rectangle* _fill = nullptr;
    engine::Container* _fillWindow = nullptr;
    Group* _textsOnFill = nullptr;
    TimePanel* _timeGroup = nullptr;
    BarText _percent;
    /// Where the percentage ends while the countdown leaves it room
    float _percentX = 0;
    /// The bar's left end, and its length while the countdown leaves it room.
    float _left = 0;
    float _fullWidth = 0;
    /// Its length now.
    float _totalWidth = 0;
    /// Between the bar's end and the countdown, kept as the countdown grows.
    float _gapBeforeTime = 0;
    bool _showsValue;
};

ProgressPanel& createProgressPanel(const ProgressPanelOptions& options);

/// One of a pair of bars for opposed traits, with its caption at the outer end. The one with
/// `showLeftSide` fills from right to left.
ProgressPanel& createCharacterLevelPanel(const ProgressPanelOptions& options);

} // namespace orbivane::gameui
