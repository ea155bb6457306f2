/// A countdown in digit cells: minutes and seconds, or hours too from one hour up.
#pragma once

#include "Utils/ui/Label.hpp"

namespace orbivane::gameui {

inline constexpr double secondsPerHour = 3600;

struct TimePanelOptions {
    ui::Parent group = {};
    float x = 0;
    float y = 0;
    /// In seconds. It picks the layout and is shown at first; without it the cells start empty.
    std::optional<double> totalTime = {};
    /// True lets the layout follow the time across the hour line.
    bool changebleItems = false;
};

class TimePanel : public Group {
public:
    explicit TimePanel(const TimePanelOptions& options);

    /// A negative time counts as 0.
    void setTime(double seconds);
    /// What the cells show, such as "0125".
    std::string digits() const;

private:
    void build(bool withHours);

    std::vector<ui::Label*> _cells;
    bool _isChangeable;
    bool _hasHours = false;
};

TimePanel& createTimePanel(const TimePanelOptions& options);

} // namespace orbivane::gameui
