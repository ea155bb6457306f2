/*
 * Describes the ship's situation as a record, has the event tables match it, and turns the match
 * into an event. Battles come from the match wrapped as a whole, other events from the match's
 * event data. Finding an event and keeping it are separate steps: the lookups only return it,
 * listed puts it into the saved list, and requestFor chooses the view that plays it.
 */
#include "GameViews/Space/Encounters.hpp"

#include "GameModel/GameModel.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::space {
namespace {

ManagerEvents& events() {
    return GameModel::instance().events;
}

std::shared_ptr<GameEvent> battleOf(const std::optional<MatchedCircumstance>& match) {
    return match ? GameEvent::newWithData(match->wrappedAs("battle")) : nullptr;
}

Record landingCircumstances(const SpacePosition& place, const Hole& hole) {
    const double visits = hole.currentValue(features::visits);
    const int holesVisited = countWith(GameModel::instance().getGalaxy()->holes, features::visits);
    Record circumstances = place.toRecord();
    circumstances.set("holesVisited", holesVisited).set("holeVisits", visits);
    // From the first visit on the key is "yes"; before that it is missing altogether, not "no".
    if (visits > 0)
        circumstances.set("holeVisited", "yes");
    return circumstances;
}

} // namespace

std::string dialogIdOf(const GameEvent& event) {
    return event.data()["dialogId"].toText().value_or("");
}

bool hasAny(const TransitionData& transition, std::initializer_list<std::string_view> keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return transition.has(key); });
}

std::shared_ptr<GameEvent> eventFor(const MatchedCircumstance& match) {
    return match.t() == "battle" ? battleOf(match) : GameEvent::newWithData(match.eventData());
}

std::shared_ptr<GameEvent> listed(std::shared_ptr<GameEvent> event) {
    // Pointers are compared here, so an equal event held in another object counts as new and is
    // added.
    if (std::ranges::count(events().events(), event) == 0)
        return events().addEvent(event);
    events().saveEvents();
    return event;
}

ShowRequest requestFor(std::shared_ptr<GameEvent> event) {
    switch (event->type()) {
    case EventType::quest:
        return dialogRequest(std::move(event));
    case EventType::battle:
        return {.view = views::battle, .data = {.gameEvent = std::move(event)}};
    default:
        return {};
    }
}

std::shared_ptr<GameEvent> battleAt(const Record& circumstances) {
    return battleOf(events().checkCircs(EventType::battle, circumstances));
}

std::shared_ptr<GameEvent> battleFromDialog(const GameEvent& quest, const Record& further) {
    auto match = events().checkCircs(EventType::battle,
                                     events().space.toRecord().merge(quest.data()).merge(further));
    // The battle learns how the blockade goes on from its own copy of the entry's conditions.
    if (match && dialogIdOf(quest) == dialogs::blockade && !match->initParams->circs.empty())
        match->initParams->circs.editElements().front().set("fullBattles",
                                                            quest.data()["fullBattles"]);
    return battleOf(match);
}

std::shared_ptr<GameEvent> namedBattle(const TransitionData& transition) {
    const Record& data = transition.data;
    if (data["eventType"].text() != "battle")
        return nullptr;
    return battleOf(events().getEventByParams({.planetSystemId = data["psId"].toText().value_or(""),
                                               .eventType = "battle",
                                               .eventKey = data["eventKey"].textOr("")}));
}

std::shared_ptr<GameEvent> landingOutcome(const SpacePosition& place, const Hole& hole) {
    Record circumstances = landingCircumstances(place, hole);
    const auto landing = events().checkCircs(EventType::landing, circumstances);
    // The extra key belongs to this fallback alone. The guards' lookup below and areGuardsBeaten
    // both ask without it, so they put the same question to the tables.
    if (!landing)
        return battleAt(circumstances.set("landing", "yes"));
    const auto guards = isPlanetWithBattleAndRunner(place) ? battleAt(circumstances) : nullptr;
    // Guards come before the landing's own event, which is played only when the tables have no
    // battle for this hole.
    return guards ? guards : eventFor(*landing);
}

bool areGuardsBeaten(const SpacePosition& place, const Hole& hole) {
    // The answer is drawn from the tables and not from a stored flag: the place must be of the
    // kind that has guards, and no battle may match any longer. A place of another kind gives
    // false, as it had no owners to beat.
    return isPlanetWithBattleAndRunner(place) && !battleAt(landingCircumstances(place, hole));
}

} // namespace orbivane::space
