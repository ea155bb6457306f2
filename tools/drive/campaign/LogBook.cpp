/*
 * Keeps a page per system and prints them as a table with a sum. Battles, digs and waiting are
 * added to the newest page as they happen, while play time and touches are worked out from the
 * session's running totals when an action is counted.
 */
#include "drive/campaign/LogBook.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "drive/campaign/Player.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

std::string describeHoldings() {
    namespace lists = ResourceTypes::stock;
    return fmt::format("{:6.0f} {:4.0f} {:6.0f} {:8.0f} {:>4} {:4}", held(features::energy),
                       held(features::food), held(features::metals), held(features::minerals),
                       game().getShip()->id(),
                       aboard(lists::soldiers).size() + aboard(lists::partners).size());
}

// Minutes are padded to two digits: 125 minutes become "2:05".
std::string asHours(Millis span) {
    const int minutes = roundToInt(span / 1min);
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

} // namespace

LogBook::LogBook(Session& session)
    : _session(session), _playCounted(session.timePlayed()), _touchesCounted(session.touches()) {}

int LogBook::countAction() {
    // Only a higher number opens a page, so system 0 is booked under 1, and a return to an earlier
    // system under the newest. The action that brought the ship into a new system is charged to
    // that one.
    if (systemNumber() > _pages.back().system)
        _pages.push_back({.system = systemNumber()});
    Page& page = _pages.back();
    // Adds what has passed since the last count: with 90 s counted and 120 s played, 30 s are
    // added and 120 s is remembered.
    page.play += _session.timePlayed() - std::exchange(_playCounted, _session.timePlayed());
    page.touches += _session.touches() - std::exchange(_touchesCounted, _session.touches());
    if (game().getShip())
        page.holdings = describeHoldings();
    return ++page.actions;
}

int LogBook::defeats() const {
    int total = 0;
    for (const Page& page : _pages)
        total += page.lost;
    return total;
}

void LogBook::print() const {
    const auto printLine = [](const std::string& name, const Page& page) {
        fmt::print("{:>6} {:>5} {:>7} {:7} {:3} {:4} {:4} {}\n", name, asHours(page.play),
                   asHours(page.waiting), page.touches, page.won, page.lost, page.digs,
                   page.holdings);
    };
    fmt::print(
        "system  play waiting touches won lost digs energy food metals minerals ship army\n");
    // Holdings are not summed, so the last line ends without them.
    Page total;
    for (const Page& page : _pages) {
        printLine(std::to_string(page.system), page);
        total.play += page.play;
        total.waiting += page.waiting;
        total.touches += page.touches;
        total.won += page.won;
        total.lost += page.lost;
        total.digs += page.digs;
    }
    printLine("all", total);
}

} // namespace orbivane::drive::campaign
