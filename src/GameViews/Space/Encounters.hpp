/// The questions that both the map and the landing put to the story's tables.
#pragma once

#include "GameModel/Navigation.hpp"
#include "GameViews/Space/Trips.hpp"

namespace orbivane {
struct MatchedCircumstance;
struct SpacePosition;
} // namespace orbivane

namespace orbivane::space {

/// The dialogs to which the rules give a meaning.
namespace dialogs {
inline constexpr std::string_view notices = "0";
inline constexpr std::string_view patrol = "1";
inline constexpr std::string_view oreSite = "24";
inline constexpr std::string_view vines = "26";
inline constexpr std::string_view rating = "30";
inline constexpr std::string_view hatching = "35";
inline constexpr std::string_view storm = "40";
inline constexpr std::string_view blockade = "48";
} // namespace dialogs

/// Empty for an event that is no dialog.
std::string dialogIdOf(const GameEvent& event);
bool hasAny(const TransitionData& transition, std::initializer_list<std::string_view> keys);

/// The event that plays an answer of the tables. It is not listed yet.
std::shared_ptr<GameEvent> eventFor(const MatchedCircumstance& match);
/// Puts the event into the saved list, unless it is there already, and saves.
std::shared_ptr<GameEvent> listed(std::shared_ptr<GameEvent> event);
/// Opens a dialog or a battle; for any other event it opens nothing.
ShowRequest requestFor(std::shared_ptr<GameEvent> event);

// Battles, not listed yet; null when the tables have none

std::shared_ptr<GameEvent> battleAt(const Record& circumstances);
/// The battle that follows a dialog, given where the ship is and how far the talk has come.
std::shared_ptr<GameEvent> battleFromDialog(const GameEvent& quest, const Record& further = {});
/// The battle that a dialog's transition asks for by name.
std::shared_ptr<GameEvent> namedBattle(const TransitionData& transition);

/// How many of the bodies have that counter at 1 or more.
template <typename Body>
int countWith(const ById<Body>& bodies, ResourceType counter) {
    return int(std::ranges::count_if(
        bodies, [counter](const auto& body) { return body.second->currentValue(counter) >= 1; }));
}

/// What awaits a shuttle that lands at a hole of the current planet; null for nothing.
std::shared_ptr<GameEvent> landingOutcome(const SpacePosition& place, const Hole& hole);
/// Whether a hole's ore had owners who have since been beaten, so that a landing finds it free.
bool areGuardsBeaten(const SpacePosition& place, const Hole& hole);

} // namespace orbivane::space
