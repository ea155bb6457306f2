/// The colours on the board that offer moves and targets, and the previews of an attack.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"

namespace orbivane::battle {

class Battle;

class Marks {
public:
    using Flag = bool TileMarks::*;

    explicit Marks(Battle& battle) : _battle(battle) {}

    void set(Position position, Flag flag, bool isSet = true);
    void set(const std::vector<Position>& positions, Flag flag);
    /// Marks what the current weapon can be used on.
    void markTargets(const Combatant& attacker);
    bool anyTarget() const;

    /// Shows what a shot at the object would do, and fixes the attacker's blast list.
    void doPrepareForAttack(Combatant& attacker, BoardObject& target);

    void clearAll();
    void clearSquare(Position position);
    void clearMovement() { clear({&TileMarks::selectedForMovement}); }
    void clearPlacement() { clear({&TileMarks::selectedForPlayerArrange}); }
    /// Leaves the moves on offer.
    void clearTargets();
    /// Leaves the targets on offer.
    void unMarkPreparedForAttack();
    /// Only the badges.
    void hidePreviews();
    /// As a shot leaves, its aim goes: the previews and the squares marked to be struck or mended,
    /// so that what the shot brings reads on the board as the shot leaves it. What the attacker
    /// prepared stays until the shot is over.
    void endAim();

private:
    void clear(std::initializer_list<Flag> flags);
    void updateColorForAction(const TileData& tile) const;
    Tint tintOf(const TileMarks& marks) const;

    Battle& _battle;
    std::vector<const BoardObject*> _previewed;
};

} // namespace orbivane::battle
