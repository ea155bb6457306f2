/// The ways from a settled battle back to the voyage.
#pragma once

#include "GameModel/Navigation.hpp"

namespace orbivane::battle {

class Battle;

class Exits {
public:
    /// What the captain has decided to do with the capsules that were dug out.
    enum class Capsules { undecided, thawNow, keep };

    explicit Exits(Battle& battle) : _battle(battle) {}

    void afterVictory(bool isSuitDown) const;
    void afterDefeat() const;
    void afterRetreat() const;
    /// By the shuttle, back to where it came down from.
    void toSpace() const;
    void toEnding() const;

    Capsules capsules = Capsules::undecided;

private:
    struct Leaving;

    void launchShuttle(Leaving leaving, ViewName view, ViewData data = {}) const;
    void leaveAtOnce(Leaving leaving) const;
    void continueBlockade(const Record& conditions) const;

    Battle& _battle;
};

} // namespace orbivane::battle
