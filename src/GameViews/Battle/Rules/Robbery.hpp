/// Emptying a store while its guards sleep. Each container taken makes the next one riskier.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

class Battle;

class Robbery {
public:
    explicit Robbery(Battle& battle) : _battle(battle) {}

    /// Makes the robbery tool the unit's current weapon.
    void handTool(TileUnit& robber) const;

    /// In percent.
    int chanceFor(const TileType& container) const;
    /// Shows the chance on every container.
    void updateKontainerResponse() const;

    /// Gives the robber his turn. He has no way out but the alarm, so it also goes off when nothing
    /// is left that he can get at.
    void goOn();
    void rob(TileData& container);
    /// False when there is none in reach.
    bool robFirstInReach();

    /// From the alarm until the captain has decided what to do about it.
    bool isAlarmed() const { return _isAlarmed; }
    /// The guards wake, and the rest of the army comes down.
    void cancelRobberMode();

    int robberContainers = 0;

private:
    std::vector<TileData*> containers() const;
    bool canGetAt(const TileUnit& robber, const TileData& container) const;
    void take(TileData& container);
    void blowUp(TileData& container);
    void raiseAlarm();

    Battle& _battle;
    bool _isAlarmed = false;
};

} // namespace orbivane::battle
