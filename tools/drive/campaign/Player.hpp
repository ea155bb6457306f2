/// The campaign player's hands and memory, and its short ways of reading the game.
#pragma once

#include "GameModel/GameModel.hpp"
#include "drive/Words.hpp"
#include "drive/campaign/Campaign.hpp"
#include "drive/campaign/LogBook.hpp"

namespace orbivane::drive::campaign {

/// A control was not there, usually because a dialog came first. The player looks again.
struct Miss : Failure {
    using Failure::Failure;
};

class Player {
public:
    Player(Session& session, const CampaignOptions& options)
        : session(session), log(session), _options(options) {}

    // Both throw a `Miss`
    void press(const std::string& control, std::size_t place = 1);
    /// Presses a control, and waits for the screen that it opens.
    void open(const std::string& control, ViewName view);

    /// Puts the game away for a while.
    void waitFor(const std::string& what, Millis span);

    void note(const std::string& decision) const;
    void noteBattle(bool isWon);

    bool caresForArmy() const { return !_options.isThrifty || isOutgunned; }

    Session& session;
    LogBook log;
    /// A battle was lost, and the army has not grown since.
    bool isOutgunned = false;

private:
    CampaignOptions _options;
};

inline GameModel& game() {
    return GameModel::instance();
}

inline double held(ResourceType resource) {
    return game().mainResourceAmount(resource);
}

/// A list of the hold.
const ObjectList& aboard(ResourceType list);

bool canPay(const Resources& price);

/// 0 during a jump, before the first one, and without a game.
int systemNumber();

} // namespace orbivane::drive::campaign
