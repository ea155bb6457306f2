/// The numbers and switches in which a tactical battle and the tutorial's staged one differ.
#pragma once

#include "Engine/Core/Time.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orbivane::battle {

enum class GameType {
    single = 1,
    /// The player steers both sides.
    multy,
    online,
    /// One spacesuit robs a store among sleeping enemies.
    robberMode,
    /// The tutorial's guide chooses who acts.
    studyMode,
};

/// Amounts that take the place of a weapon's own; the player's previews show them too.
struct StagedDamage {
    /// What an enemy's direct hit takes from armour and from life; its blast is the weapon's.
    int enemyHit = 0;
    int playerLow = 0;
    int playerHigh = 0;
};

struct AiRules {
    engine::Millis stepDelay{500};
    /// Whether the step delay is scaled like the battle's animations.
    bool followsBattleSpeed = true;
    engine::Millis watchdog{8000};
    /// A bomber blows itself up below this share of its health.
    double selfBombPercent = 25;
    /// How many of the player's units that blast must catch.
    int selfBombVictims = 1;
    bool usesTelepat = true;
    /// With a target in reach it still closes in first when a die of `sides` shows `low` to `high`.
    struct {
        int sides = 4;
        int low = 1;
        int high = 2;
    } closeIn = {};
    /// Only a weapon that aims better from near is worth closing in for.
    bool closesInOnlyToAim = false;
    /// A cautious unit without a target raises its defence rather than walks.
    bool heedsBehavior = false;
    /// Unit ids that it goes for before the nearest.
    std::vector<std::string> preferredTargets = {};
};

struct BattleRules {
    /// The battle is part of the voyage: the army comes from the hold, enemies grow with the
    /// depth, the ship supports, the position is saved and the hero's missions count.
    bool isCampaign = true;
    bool obstaclesBreak = true;
    /// Shots can miss, and a quick unit may attack twice.
    bool hasChance = true;
    /// Takeovers, draining, life-first weapons and blasts that spare their bearer.
    bool hasExoticWeapons = true;
    bool showsEnemyMarks = false;
    bool suitAddsHeroSpeed = true;
    std::optional<int> enemySpeed = {};
    std::optional<StagedDamage> stagedDamage = {};
    AiRules ai = {};
};

} // namespace orbivane::battle
