/*
 * Sorts a drawn income into what the game took in and what found no room, for one result window to
 * show.
 */
#include "GameModel/Results.hpp"

#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane {

ResultInfo incomeReport(std::string title, const Resources& drawn, const Resources& added) {
    ResultInfo report{.title = std::move(title)};
    for (const Resource& gain : added)
        if (gain.getValue() != 0)
            report.resources.push_back(gain);
    for (const Resource& amount : drawn) {
        const auto in = std::ranges::find(added, amount.type(), &Resource::type);
        // With 10 drawn and 7 added, 3 are left out; a type missing from `added` is left out
        // whole.
        const double leftOut = amount.getValue() - (in == added.end() ? 0 : in->getValue());
        if (leftOut > 0)
            report.overflow.emplace_back(amount.type(), leftOut);
    }
    if (!report.overflow.empty())
        report.overflowTitle = LOC("main.noRoomFor");
    return report;
}

} // namespace orbivane
