#include "GameUi/TimePanel.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace orbivane::gameui {
namespace {

struct Layout {
    const char* background;
    float width;
    std::vector<float> cellCentres;
};

const Layout shortLayout{"timer-n-bg", 132, {-50, -19, 18, 49}};
const Layout longLayout{"timer-hours-n-bg", 202, {-83, -52, -15, 16, 53, 84}};
constexpr float panelHeight = 40;

} // namespace

TimePanel::TimePanel(const TimePanelOptions& options)
    : Group({.x = options.x, .y = options.y}), _isChangeable(options.changebleItems) {
    build(options.totalTime >= secondsPerHour);
    if (options.totalTime)
        setTime(*options.totalTime);
}

void TimePanel::build(bool withHours) {
    clear();
    _cells.clear();
    _hasHours = withHours;

    const Layout& layout = withHours ? longLayout : shortLayout;
    ui::createImageRect({.group = this,
                         .image = ui::interfaceImage(layout.background),
                         .width = layout.width,
                         .height = panelHeight});
    for (const float centre : layout.cellCentres)
        _cells.push_back(&ui::createText({.group = this,
                                          .x = centre,
                                          .size = 28,
                                          .color = pColor::green,
                                          .font = pFont::button}));
}

void TimePanel::setTime(double seconds) {
    const bool needsHours = seconds >= secondsPerHour;
    if (_isChangeable && needsHours != _hasHours)
        build(needsHours);

    const auto whole = static_cast<long long>(std::max(seconds, 0.0));
    std::string text = fmt::format("{:02}{:02}", whole / 60 % 60, whole % 60);
    if (needsHours || _hasHours)
        text = fmt::format("{:02}{}", whole / 3600, text);
    for (std::size_t index = 0; index < _cells.size(); ++index)
        _cells[index]->setText(text.substr(index, 1));
}

std::string TimePanel::digits() const {
    std::string text;
    for (const ui::Label* cell : _cells)
        text += cell->getText();
    return text;
}

TimePanel& createTimePanel(const TimePanelOptions& options) {
    return options.group->add<TimePanel>(options);
}

} // namespace orbivane::gameui
