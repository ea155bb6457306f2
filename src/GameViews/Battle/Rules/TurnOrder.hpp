/// Who acts next, when a round ends, and when the battle does.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

class Battle;

class TurnOrder {
public:
    explicit TurnOrder(Battle& battle) : _battle(battle) {}

    /// Starts play, and saves the position that it starts from.
    void beginGame();

    /// Makes the unit the selected one and opens its activation.
    void activate(TileUnit& unit);
    bool isActivationOpen() const { return _isActivationOpen; }
    /// Ends the activation and goes on to the next, unless the battle is decided.
    void unselectUnit();
    /// Only the first half of that.
    void closeActivation();

    /// The victory test: true while the battle goes on. Otherwise the settlement is on its way.
    bool checkForMoreUnits();

private:
    TileUnit* firstActor() const;
    void selectNextUnit();
    /// One who acts out of turn, or null.
    TileUnit* urgentUnit();
    TileUnit* nextInList() const;
    void selectInTurn(TileUnit& unit);
    void beginTurn();

    std::optional<Side> winner() const;

    Battle& _battle;
    bool _isActivationOpen = false;
};

} // namespace orbivane::battle
