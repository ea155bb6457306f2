/// A sensible player of battles: it concentrates its fire, mends the wounded and calls on the ship.
///
/// It keeps no memory. Each call looks at the battle as it stands and answers one touch, which the
/// caller makes on the screen, or with `perform` on the rules alone.
#pragma once

#include "GameViews/Battle/BattleViewModel.hpp"

namespace orbivane::drive {

struct BattleMove {
    enum class Kind {
        /// Drags `unit` from the placement window to `square`.
        place,
        start,
        /// The selector's button number `weapon`.
        pickWeapon,
        tapSquare,
        /// The wait button, which also passes up the ship's phase.
        wait,
        shipGun,
        /// The ship's button for `support`.
        shipSupport,
        /// The back button, in a battle that drags on; the dialog is the caller's to answer.
        leave,
    };

    Kind kind = Kind::wait;
    battle::Position square = {};
    const battle::TileUnit* unit = nullptr;
    int weapon = 0;
    std::string_view support = {};
};

/// What the ship's help must leave in the stores.
struct BattleReserves {
    double energy = 30;
    double metals = 40;
    double minerals = 100;
};

/// None while the battle waits for nothing from the player.
std::optional<BattleMove> nextBattleMove(const battle::BattleViewModel& model,
                                         const BattleReserves& reserves = {});

void perform(battle::BattleViewModel& model, const BattleMove& move);

} // namespace orbivane::drive
