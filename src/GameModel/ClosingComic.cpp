/*
 * The event manager's list holds the only state here: an unfinished quest that carries the flag is
 * the debt. `owe` looks through `owed` before it adds one, so a second call adds nothing, and
 * `settle` deletes what `owed` finds.
 */
#include "GameModel/ClosingComic.hpp"

#include "GameModel/GameModel.hpp"

#include <algorithm>

namespace orbivane::closingComic {
namespace {

/// A quest that plays no dialog, and is known by this flag alone.
constexpr const char* flag = "closingComic";

bool isTheDebt(const std::shared_ptr<GameEvent>& event) {
    return event->type() == EventType::quest && !event->finished() && event->data()[flag].isTrue();
}

} // namespace

void owe() {
    if (!owed())
        GameModel::instance().events.addEvent(
            GameEvent::create(EventType::quest, Record::map({{flag, true}})));
}

std::shared_ptr<GameEvent> owed() {
    const EventList& events = GameModel::instance().events.events();
    const auto debt = std::ranges::find_if(events, isTheDebt);
    return debt == events.end() ? nullptr : *debt;
}

void settle() {
    if (const auto debt = owed())
        GameModel::instance().events.deleteEventAndSave(debt);
}

} // namespace orbivane::closingComic
