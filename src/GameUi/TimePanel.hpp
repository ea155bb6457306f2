/// A countdown in digit cells: minutes and seconds, or hours too from one hour up.
#pragma once

#include "Utils/ui/Label.hpp"

namespace orbivane::gameui {

inline constexpr double secondsPerHour = 3600;

/// A span as a clock shows it: "02:05" under an hour, "1:02:05" and "396:01:12" from one up.
std::string clockText(double seconds);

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

    /// A negative time counts as 0. Hours of more than two digits add cells on the left, so that
    /// no time is cut, whether or not the layout is changeable.
    void setTime(double seconds);
    /// What the cells show, such as "0125".
    std::string digits() const;

private:
    /// With no hour cells, or with as many as the hours take.
    void build(int hourDigits);

    std::vector<ui::Label*> _cells;
    bool _isChangeable;
    int _hourDigits = 0;
};

TimePanel& createTimePanel(const TimePanelOptions& options);

} // namespace orbivane::gameui
