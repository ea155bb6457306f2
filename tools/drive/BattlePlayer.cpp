/*
 * Chooses one touch at a time for the player's side of a battle and applies it to the model. The
 * prompt decides which chooser runs: placement, ship, unit or, in robber mode, the search for a
 * container. Nothing is carried over between calls, so walking, picking a weapon and firing come
 * out as separate answers, with the plan worked out again from the board each time. Scores come
 * from the tactics functions, and the choosers mostly keep the first of equals, which makes the
 * order of candidates matter.
 */
#include "drive/BattlePlayer.hpp"

#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"
#include "drive/BattleTactics.hpp"

#include <algorithm>

namespace orbivane::drive {

using namespace battle;
using Kind = BattleMove::Kind;

namespace {

// Compared with the model's turn count; even then the battle is left only if the model says it can
// be.
constexpr int patienceInRounds = 50;
/// Workers are needed for ore, and join only an army smaller than this.
constexpr int smallArmy = 4;
/// How much a point of danger counts against a point of damage dealt.
constexpr double caution = 0.1;
// Measured against the quoted repair price in metals, so a repair quoted below this is not asked
// for.
constexpr int leastWorthRepairing = 15;

BattleMove tap(Position square) {
    return {.kind = Kind::tapSquare, .square = square};
}

int totalHealth(const Battle& battle, Side side) {
    int total = 0;
    for (const TileUnit* unit : battle.board.livingUnits(side))
        total += unit->getHp().total();
    return total;
}

// Placement

/// The strongest first, so that the best spacesuit is the one that fights.
BattleMove placementMove(const Battle& battle) {
    Board::Units waiting = battle.placement.waiting();
    // The side's units include the waiting ones, so these are subtracted: 6 units with 2 waiting
    // means 4 placed.
    const int placed = int(battle.board.getUnits(Side::me).size() - waiting.size());
    const auto isWorker = [](const TileUnit* unit) {
        return unit->is(ResourceTypes::stock::workers);
    };
    // Dropping units without a free square also guarantees that the search for the best square
    // below has something to choose from. When only surplus workers or units without a square are
    // left, the list is empty and the battle starts.
    std::erase_if(waiting, [&](const TileUnit* unit) {
        return battle.placement.squaresFor(*unit).empty() ||
               (isWorker(unit) && placed >= smallArmy);
    });
    if (waiting.empty())
        return {.kind = Kind::start};

    // Pairs compare their first part first, so a fighter with 10 health goes ahead of a worker
    // with 90; health decides only between units of the same sort.
    const TileUnit& unit = *std::ranges::max(waiting, {}, [&](const TileUnit* candidate) {
        return std::pair(!isWorker(candidate), candidate->getHp().total());
    });
    // The unarmed, spacesuits and units with a range above 3 aim for column 2, the others for the
    // last placement column; all prefer the middle row.
    const bool staysBack = !isArmed(unit) || unit.isSpacesuit() || unit.attackRange() > 3;
    const Position wanted{staysBack ? 2 : placementColumns, (boardHeight + 1) / 2};
    // Lowest sum wins. Being one column off costs as much as three rows, and danger is added
    // unscaled, so a square facing 10 points of expected damage loses to a calm one three columns
    // away, which costs 9.
    const Position square =
        std::ranges::min(battle.placement.squaresFor(unit), {}, [&](Position at) {
            return danger(battle, at) + 3 * std::abs(at.x - wanted.x) + std::abs(at.y - wanted.y);
        });
    return {.kind = Kind::place, .square = square, .unit = &unit};
}

// The ship

bool canSpare(ResourceType type, double price, double reserve) {
    return GameModel::instance().mainResourceAmount(type) >= price + reserve;
}

/// Null when the weapon has nothing worth hitting.
const BoardObject* shipTarget(const Battle& battle, const GameWeapon& weapon) {
    const TileShip& ship = *battle.ship.combatant();
    const BoardObject* best = nullptr;
    // Starting from zero rules out shots that would do more harm to friends than to enemies, since
    // their value is negative.
    double bestValue = 0;
    for (const BoardObject* target : findTargets(battle.board, ship, weapon)) {
        const double value = weapon.id() == weaponClass::shipControl
                                 ? target->getHp().total()
                                 : shotValue(battle, ship, weapon, ship.position, *target);
        if (value > bestValue) {
            best = target;
            bestValue = value;
        }
    }
    return best;
}

// While the ship is aiming, the only choices are a target or a wait. Otherwise the first option
// that is both useful and affordable wins, in the order gun, repair, control, aiming. An empty
// move is a wait, which passes up the phase.
BattleMove shipMove(const Battle& battle, const BattleReserves& reserves) {
    const TileShip& ship = *battle.ship.combatant();
    if (battle.ship.isAiming()) {
        const BoardObject* target = shipTarget(battle, *ship.getCurrentWeapon());
        return target ? tap(target->position) : BattleMove();
    }
    // Weapon numbers start at 1 and the slots at 0. The count is checked before the slot is read,
    // so a ship without that weapon simply has no target for it.
    const auto hasTarget = [&](ShipWeapon number) {
        const int index = int(number) - 1;
        return index < ship.countOfWeaponStandart() &&
               (shipTarget(battle, *ship.tileWeaponStandarts[index].weapon) != nullptr);
    };
    const auto support = [](std::string_view key) {
        return BattleMove{.kind = Kind::shipSupport, .support = key};
    };
    // Repair, control and aiming are quoted as negative amounts and negated before use, whereas
    // the gun's price is already positive. A repair quoted at -20 must be affordable three times
    // over: 60 metals on top of the default reserve of 40, so 100 in store.
    const ShipPrices& prices = battle.ship.prices();
    const int enemyHealth = totalHealth(battle, Side::enemy);
    const int ownHealth = totalHealth(battle, Side::me);

    // An enemy that the army will finish in a round or two is not worth the stores.
    const bool isAsGoodAsWon = enemyHealth > 0 && enemyHealth * 8 < ownHealth;
    // With 200 health of its own, the army counts as winning against 24 (192 < 200) but not
    // against 25. This holds back the gun alone; the support options below are still considered.
    if (!isAsGoodAsWon && ship.isCharged() && hasTarget(ShipWeapon::gun) &&
        canSpare(features::energy, ship.gunPrice(), reserves.energy))
        return {.kind = Kind::shipGun};
    // The price is quoted anew at the press, and may come out higher.
    if (-prices.repair >= leastWorthRepairing && enemyHealth > 0 &&
        canSpare(features::metals, -3 * prices.repair, reserves.metals))
        return support("repair");
    // Asked for only when behind on health, and a price of 0 rules it out.
    if (enemyHealth > ownHealth && prices.control != 0 && hasTarget(ShipWeapon::control) &&
        canSpare(features::minerals, -prices.control, reserves.minerals))
        return support("control");
    if (enemyHealth * 2 > ownHealth && canSpare(features::metals, -prices.aiming, reserves.metals))
        return support("aiming");
    return {};
}

// Units

struct Plan {
    Position from = {};
    // Zero stands for the unit's own blast, which needs no weapon button; ordinary shots are
    // numbered from 1.
    int weapon = 0;
    Position target = {};
    double value = 0;
};

/// The unit's own square comes first, so that it stays where moving gains nothing.
std::vector<Position> standingRoom(const Battle& battle, const TileUnit& unit) {
    if (unit.movedThisTurn)
        return {unit.position};
    // A square that the unit's own first shot has cleared is not on offer in this turn.
    std::vector<Position> squares = reachableSquares(battle.board, unit);
    // The unit's own square is exempt from the mark, so this filter never removes it. Callers take
    // a minimum over the list, which must not be empty.
    std::erase_if(squares, [&](Position at) {
        return at != unit.position && !battle.board.tileAtPosition(at).marks.selectedForMovement;
    });
    return squares;
}

// Tries every weapon on every target from every given square. Targets are looked up with the
// board's width as the reach, because the real reach has to be measured from each square the unit
// might move to, not from where it stands now.
template <typename Weigh>
std::optional<Plan> bestShot(const Battle& battle, const TileUnit& unit,
                             const std::vector<Position>& squares, Weigh weigh) {
    std::optional<Plan> best;
    for (int number = 1; number <= unit.countOfWeaponStandart(); ++number) {
        const GameWeapon& weapon = *unit.tileWeaponStandarts[number - 1].weapon;
        for (const BoardObject* target : findTargets(battle.board, unit, weapon, boardWidth)) {
            for (const Position from : squares) {
                // A unit aiming at itself takes its target along, so the distance to its present
                // square does not matter.
                if (target != &unit && !isWithin(weapon.attackDistance(), from, target->position))
                    continue;
                const double gain = weigh(weapon, from, *target);
                // Danger ranks the squares but does not veto a shot: a gain of 2 under danger 50
                // is worth -3 and is still a plan if nothing beats it. Only a gain of zero or less
                // is refused. Equal values keep the earlier find.
                const double value = gain - caution * danger(battle, from);
                if (gain > 0 && (!best || value > best->value))
                    best = Plan{from, number, target->position, value};
            }
        }
    }
    return best;
}

// Danger is left out here, unlike in bestShot; only the effect of the blast on others counts.
std::optional<Plan> bestSelfBlast(const Battle& battle, const TileUnit& unit) {
    std::optional<Plan> best;
    for (const Position at : standingRoom(battle, unit)) {
        const double value = selfBlastValue(battle, unit, at);
        if (value > (best ? best->value : 0))
            best = Plan{.from = at, .target = at, .value = value};
    }
    return best;
}

// Gives the first touch still missing from the plan. A shot from another square takes up to three
// calls: tap the square, pick the weapon, tap the target. The weapon is also picked again when it
// is already current but the target is not marked. A self-blast skips that step and taps the
// unit's own square.
BattleMove carryOut(const Battle& battle, const TileUnit& unit, const Plan& plan) {
    if (plan.from != unit.position)
        return tap(plan.from);
    const bool isMarked = battle.board.tileAtPosition(plan.target).marks.isTarget();
    if (plan.weapon != 0 && (plan.weapon != unit.currentWeaponIndex() || !isMarked))
        return {.kind = Kind::pickWeapon, .weapon = plan.weapon};
    return tap(plan.target);
}

/// The enemies, or with none left the rocks that still hold capsules.
std::vector<Position> objectives(const Battle& battle) {
    std::vector<Position> goals;
    for (const TileUnit* enemy : battle.board.livingUnits(Side::enemy))
        goals.push_back(enemy->position);
    if (!goals.empty())
        return goals;
    for (const TileData& tile : battle.board.tiles()) {
        if (tile.tileType->group == TileGroup::freezeMountain)
            goals.push_back(tile.position);
    }
    // If this is empty, nearestToGoals finds all squares equally far and returns the first, so the
    // unit stays put.
    return goals;
}

/// With nobody to shoot at: containers for their loot, and rocks to clear the way.
double clearingValue(const GameWeapon&, Position, const BoardObject& target) {
    const TileData* tile = target.asTile();
    if (!tile)
        return 0;
    // A container with 50 armor scores 150 and a rock with 30 scores 70. Above 100 armor a rock
    // turns negative, and bestShot refuses it.
    return (tile->tileType->group == TileGroup::kontainer ? 200 : 100) - tile->getHp().armor();
}

BattleMove unitMove(const Battle& battle, const TileUnit& unit) {
    const std::vector<Position> squares = standingRoom(battle, unit);
    // The current weapon is looked at only once the unit is known to have one.
    const bool isBomb = unit.tileWeapon != nullptr && unit.getCurrentWeapon()->info().prepareSelf;
    const auto weighShot = [&](const GameWeapon& weapon, Position from, const BoardObject& target) {
        return shotValue(battle, unit, weapon, from, target);
    };
    // A worthwhile shot or blast comes first, then walking, then clearing tiles, and last a wait.
    if (const auto plan =
            isBomb ? bestSelfBlast(battle, unit) : bestShot(battle, unit, squares, weighShot))
        return carryOut(battle, unit, *plan);

    // A healer keeps out of harm's way while there is anybody to fight for it.
    const bool hasGuard = std::ranges::any_of(
        battle.board.livingUnits(Side::me), [](const TileUnit* other) { return isArmed(*other); });
    const Position next =
        !isArmed(unit) && hasGuard
            ? std::ranges::min(squares, {}, [&](Position at) { return danger(battle, at); })
            : nearestToGoals(battle, unit, squares, objectives(battle));
    if (next != unit.position)
        return tap(next);
    // Reached only when no other square is better, hence the single square offered. Units that
    // blast themselves skip this, so they are not spent on containers and rocks.
    const auto clearing =
        isBomb ? std::nullopt : bestShot(battle, unit, {unit.position}, clearingValue);
    return clearing ? carryOut(battle, unit, *clearing) : BattleMove();
}

/// The safest container first.
std::optional<BattleMove> robberMove(const Battle& battle, const TileUnit& robber) {
    const TileData* best = nullptr;
    for (const TileData& tile : battle.board.tiles()) {
        if (tile.tileType->isRobbable() && pathToward(battle.board, robber, tile.position) &&
            (best == nullptr || tile.tileType->addRisk < best->tileType->addRisk))
            best = &tile;
    }
    // No reachable container gives no move at all, which differs from a default BattleMove, as
    // that is a wait.
    if (!best)
        return {};
    if (best->marks.isTarget())
        return tap(best->position);
    // Not yet in reach, so the robber walks to the allowed square with the cheapest way to the
    // container.
    return tap(nearestToGoals(battle, robber, standingRoom(battle, robber), {best->position}));
}

} // namespace

std::optional<BattleMove> nextBattleMove(const BattleViewModel& model,
                                         const BattleReserves& reserves) {
    const Battle& battle = model.battle();
    switch (model.prompt()) {
    case Prompt::placement:
        return placementMove(battle);
    case Prompt::ship:
        return shipMove(battle, reserves);
    case Prompt::unit:
        if (model.gameType() == GameType::robberMode)
            return robberMove(battle, *model.selectedUnit());
        // Checked before any shot is considered, and never in robber mode, which has returned by
        // now.
        if (model.turns() >= patienceInRounds && model.canLeave())
            return BattleMove{.kind = Kind::leave};
        return unitMove(battle, *model.selectedUnit());
    default:
        return {};
    }
}

// A placing move must carry a unit, which is borrowed from the battle, so it has to be carried out
// while that unit still exists.
void perform(BattleViewModel& model, const BattleMove& move) {
    switch (move.kind) {
    case Kind::place:
        model.placeUnit(*move.unit, move.square);
        break;
    case Kind::start:
        model.startBattle();
        break;
    case Kind::pickWeapon:
        model.onActionAttack(move.weapon);
        break;
    case Kind::tapSquare:
        model.onReleaseTouch(move.square);
        break;
    case Kind::wait:
        model.onActionSkipTurn();
        break;
    case Kind::shipGun:
        model.selectShipGun();
        break;
    case Kind::shipSupport:
        model.selectShipWeapon(move.support);
        break;
    case Kind::leave:
        model.backButtonTapped();
        break;
    }
}

} // namespace orbivane::drive
