/// Acts for every unit that the player does not steer. It plans nothing: each decision looks at
/// the board and takes one action, and after a walk it decides again.
#pragma once

#include "GameViews/Battle/Rules/Pathfinding.hpp"
#include "Utils/Common.hpp"

namespace orbivane::battle {

class Battle;

class EnemyAi {
public:
    explicit EnemyAi(Battle& battle) : _battle(battle) {}

    /// Takes over the selected unit.
    void start();
    /// Calls off whatever is planned and not yet under way.
    void stop() { _plans.renewLifetime(); }

    /// How often a decision came to nothing and had to be timed out; sound data never does that.
    int watchdogRescues() const { return _watchdogRescues; }

private:
    using Targets = std::vector<TileUnit*>;

    TileUnit& actor() const;
    void decide();

    // Each answers whether it has acted
    bool blastAsUnitTile();
    bool blowSelfUp();
    bool takeOverHero();
    bool takeAim();
    bool breakObstacle();
    bool raise(WeaponEffect effect);

    void attackOrMove();
    bool wantsToCloseIn() const;
    Targets targetsWithin(int range) const;
    TileUnit& pick(const Targets& targets) const;
    void walkTowardTargets();
    void approach(TileUnit& target);
    void approachObstacleNear(const TileUnit& target);
    void hideOrEnd();

    // These commit the unit
    void attack(BoardObject& target);
    void aimAndFire(BoardObject& target);
    bool detonate(int special);
    void walk(Path path);
    void endActivation();
    void afterStep(Callback action);

    Battle& _battle;
    Owner _plans;
    Timer _watchdog;
    int _watchdogRescues = 0;
};

} // namespace orbivane::battle
