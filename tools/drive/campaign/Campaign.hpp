/// A player of the whole game, from a first launch to the closing comic.
///
/// It may read the game's state to decide, but acts only by touch and by letting time pass.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive {

struct CampaignOptions {
    /// Closes or kills the game after every few actions.
    bool isRestless = false;
    /// Buys, fits and thaws nothing for the army until a battle is lost.
    bool isThrifty = false;
    /// Prints every decision.
    bool isVerbose = false;
    /// Ends on leaving this planet system.
    int lastSystem = 12;
};

/// Ends at the closing comic, or on leaving the last system, and prints the log book.
void playCampaign(Session& session, const CampaignOptions& options);

} // namespace orbivane::drive
