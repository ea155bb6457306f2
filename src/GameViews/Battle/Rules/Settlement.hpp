/// What a battle leaves behind: health, trophies, counters and saves. No own unit is ever lost.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"
#include "GameViews/Battle/Rules/Exits.hpp"

namespace orbivane::battle {

class Battle;

/// Only the first of its three endings to be called has any effect.
class Settlement {
public:
    explicit Settlement(Battle& battle) : exits(battle), _battle(battle) {}

    void finishGame(Side winner);
    void retreat();
    /// A retreat for want of anybody to put on the board.
    void withdrawUnmanned();

    bool isSettled() const { return _isSettled; }

    Exits exits;

private:
    bool begin();
    void win();
    void lose();
    void settleRetreat();
    /// `isSpent` uses up the entry of the story that the battle came from.
    void close(bool isSpent);

    void saveUnitsHpBeforeEnd() const;
    ObjectList collectCapsules() const;
    ObjectList collectTrophies() const;
    void noteVictoryOnMap() const;
    void addAnubiscorpse() const;
    void showStory() const;

    Battle& _battle;
    bool _isSettled = false;
};

} // namespace orbivane::battle
