/// Carries a paid conversion out, and hands over what a finished job has made.
#pragma once

#include "GameViews/Converter/Rules/Offer.hpp"

namespace orbivane::converter {

struct Outcome {
    /// Not yet in the event list; null after a failed roll.
    std::shared_ptr<GameEvent> job = {};
    bool isObjectLost = false;
    /// The key of the text that tells the player; empty for none.
    std::string message = {};
};

/// Where a job keeps the chance that it was started with, for as long as it runs.
inline constexpr const char* startedChanceKey = "chance";

/// Uses the item up, rolls, counts for the missions and decides the job's results. Saves nothing.
Outcome carryOut(const Load& load, const Offer& offer, const ConverterPolicy& policy);

/// Undoes everything that is installed in the load's unit, for the component in the slot.
void carryOutNanoClean(const Load& load);

/// The component or reagent that a job has used up, built anew; null when it names none.
std::shared_ptr<GameObject> itemOfJob(const GameEvent& job);

/// Drops a finished demount, unfreeze or repair job, applies it and announces it.
void collectJob(GameEvent& job, const ConverterPolicy& policy);

} // namespace orbivane::converter
