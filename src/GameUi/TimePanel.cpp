#include "GameUi/TimePanel.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <cmath>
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

/// Each hour digit past the two of the long layout takes one more cell on the left, on a piece of
/// the band that covers the end of the band beside it.
constexpr const char* moreHoursBackground = "timer-hour-n-bg";
constexpr float moreHoursPitch = 31;
constexpr float moreHoursWidth = 38;
/// From the centre of the piece's cell to the centre of the piece
constexpr float moreHoursOffset = 1;

constexpr int shortHourDigits = 2;

long long wholeSeconds(double seconds) {
    return static_cast<long long>(std::max(std::floor(seconds), 0.0));
}

/// The hours, minutes and seconds; the hours with at least two digits, and none under an hour
/// unless the layout has room for them.
std::string digitsOf(long long whole, bool withHours) {
    std::string text = fmt::format("{:02}{:02}", whole / 60 % 60, whole % 60);
    if (withHours || whole >= static_cast<long long>(secondsPerHour))
        text.insert(0, fmt::format("{:02}", whole / 3600));
    return text;
}

int hourDigitsOf(long long whole) {
    return static_cast<int>(digitsOf(whole, true).size()) - 4;
}

} // namespace

std::string clockText(double seconds) {
    const long long whole = wholeSeconds(std::abs(seconds));
    if (whole < static_cast<long long>(secondsPerHour))
        return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

TimePanel::TimePanel(const TimePanelOptions& options)
    : Group({.x = options.x, .y = options.y}), _isChangeable(options.changebleItems) {
    const double total = options.totalTime.value_or(0);
    build(total >= secondsPerHour ? hourDigitsOf(wholeSeconds(total)) : 0);
    if (options.totalTime)
        setTime(*options.totalTime);
}

void TimePanel::build(int hourDigits) {
    clear();
    _cells.clear();
    _hourDigits = hourDigits;

    const Layout& layout = hourDigits > 0 ? longLayout : shortLayout;
    ui::createImageRect({.group = this,
                         .image = ui::interfaceImage(layout.background),
                         .width = layout.width,
                         .height = panelHeight});
    std::vector<float> centres;
    for (int extra = hourDigits - shortHourDigits; extra > 0; --extra)
        centres.push_back(layout.cellCentres.front() - moreHoursPitch * float(extra));
    // Drawn from the right, each piece over the end of the one before it
    for (auto centre = centres.rbegin(); centre != centres.rend(); ++centre)
        ui::createImageRect({.group = this,
                             .image = ui::interfaceImage(moreHoursBackground),
                             .x = *centre + moreHoursOffset,
                             .width = moreHoursWidth,
                             .height = panelHeight});
    centres.insert(centres.end(), layout.cellCentres.begin(), layout.cellCentres.end());
    for (const float centre : centres)
        _cells.push_back(&ui::createText({.group = this,
                                          .x = centre,
                                          .size = 28,
                                          .color = pColor::green,
                                          .font = pFont::button}));
}

void TimePanel::setTime(double seconds) {
    const long long whole = wholeSeconds(seconds);
    const int needed = whole >= static_cast<long long>(secondsPerHour) ? hourDigitsOf(whole) : 0;
    if (needed > _hourDigits || (_isChangeable && needed != _hourDigits))
        build(needed);

    const std::string text = digitsOf(whole, _hourDigits > 0);
    // Hours that take fewer digits than the cells are led by zeros.
    const std::size_t lead = _cells.size() - std::min(_cells.size(), text.size());
    for (std::size_t index = 0; index < _cells.size(); ++index)
        _cells[index]->setText(index < lead ? "0" : text.substr(index - lead, 1));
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
