/*
 * Holds the highlights on the board and the attack previews, and keeps the stage's colours in step
 * with them. Flags are changed through set, which repaints a square when its flag really changes,
 * with tintOf choosing one colour from all the flags. Preparing an attack records the caught
 * neighbours on the attacker, marks their squares and opens previews. Those previews are
 * remembered, so that the clearing methods can close exactly the ones that were shown.
 */
#include "GameViews/Battle/Rules/Marks.hpp"

#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Damage.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"

#include <algorithm>

namespace orbivane::battle {

void Marks::set(Position position, Flag flag, bool isSet) {
    TileData& tile = _battle.board.tileAtPosition(position);
    // The exchange gives back the old value, so setting a flag twice repaints once. This spares
    // the stage when clear sweeps the whole board.
    if (std::exchange(tile.marks.*flag, isSet) != isSet)
        updateColorForAction(tile);
}

void Marks::set(const std::vector<Position>& positions, Flag flag) {
    for (const Position position : positions)
        set(position, flag);
}

void Marks::markTargets(const Combatant& attacker) {
    const GameWeapon* weapon = attacker.getCurrentWeapon();
    if (!weapon)
        return;
    const Flag flag =
        isMending(*weapon) ? &TileMarks::selectedForHill : &TileMarks::selectedForAttack;
    for (const BoardObject* target : findTargets(_battle.board, attacker, *weapon))
        set(target->position, flag);
}

bool Marks::anyTarget() const {
    return std::ranges::any_of(_battle.board.tiles(),
                               [](const TileData& tile) { return tile.marks.isTarget(); });
}

void Marks::doPrepareForAttack(Combatant& attacker, BoardObject& target) {
    BattleStage& stage = _battle.stage;
    // The attacker must already hold the weapon it is going to use; there is no check for a
    // missing one.
    const GameWeapon& weapon = *attacker.getCurrentWeapon();
    const TileUnit* shooter = attacker.asUnit();
    target.preparedForAttack = true;
    if (shooter && shooter != &target)
        stage.turnToX(*shooter, target.position.x);

    std::vector<BlastEntry> struck = blastAround(_battle.board, attacker, weapon, target.position);
    attacker.neighbours = struck;
    // The attacker keeps only those beside the target, while the full list stays in struck for the
    // previews below.
    std::erase_if(attacker.neighbours, [&](const BlastEntry& entry) { return entry.area == 1; });
    for (const BlastEntry& entry : attacker.neighbours)
        set(entry.attackedObject->position, &TileMarks::selectedForNeighbourAttack);

    // A blast spares friends, but the friend whom a healer aims at is still its target.
    if (isMending(weapon) && struck.size() == attacker.neighbours.size())
        struck.push_back({&target});
    // Measured once to the aimed target and used for every preview, including those of the
    // neighbours.
    const int distance = distanceBetween(attacker.position, target.position);
    for (const auto& [object, area] : struck) {
        AttackPreview preview =
            previewAttack(_battle.rules, {attacker, weapon, *object, area, distance});
        preview.isSpread = area > 1;
        const TileUnit* unit = object->asUnit();
        preview.harmsOwnSide = unit && unit != shooter && !isMending(weapon) &&
                               !areHostile(attacker.owner, unit->owner);
        stage.showAttackInfo(*object, preview);
        _previewed.push_back(object);
        // A unit that is aiming turns to face the shooter when it is caught in the attack.
        if (shooter && unit && unit != shooter &&
            unit->hasTileDamageDataOption(WeaponEffect::aiming))
            stage.turnToX(*unit, shooter->position.x);
    }
}

void Marks::clearAll() {
    clearTargets();
    clearMovement();
    clearPlacement();
}

void Marks::clearSquare(Position position) {
    TileData& tile = _battle.board.tileAtPosition(position);
    // Drops all flags together and repaints without comparing, unlike set.
    tile.marks = {};
    updateColorForAction(tile);
}

void Marks::clearTargets() {
    unMarkPreparedForAttack();
    clear({&TileMarks::selectedForAttack, &TileMarks::selectedForHill});
}

void Marks::unMarkPreparedForAttack() {
    hidePreviews();
    for (TileData& tile : _battle.board.tiles())
        tile.preparedForAttack = false;
    for (TileUnit* unit : _battle.board.getUnits())
        unit->preparedForAttack = false;
    clear({&TileMarks::selectedForNeighbourAttack});
}

void Marks::hidePreviews() {
    // The list is emptied as it is taken, so a second call finds nothing left to hide.
    for (const BoardObject* object : std::exchange(_previewed, {}))
        _battle.stage.hideAttackInfo(*object);
}

// Unlike clearTargets, this leaves the preparedForAttack flags of units and squares standing.
void Marks::endAim() {
    hidePreviews();
    clear({&TileMarks::selectedForAttack, &TileMarks::selectedForHill,
           &TileMarks::selectedForNeighbourAttack});
}

void Marks::clear(std::initializer_list<Flag> flags) {
    for (const TileData& tile : _battle.board.tiles()) {
        for (const Flag flag : flags)
            set(tile.position, flag, false);
    }
}

void Marks::updateColorForAction(const TileData& tile) const {
    _battle.stage.setColorForObject(tintOf(tile.marks), tile);
}

Tint Marks::tintOf(const TileMarks& marks) const {
    const TileUnit* actor = _battle.selectedUnit;
    // True while a unit the player does not steer is selected, except when the ship is aiming. Its
    // marks then stay hidden unless the rules show them.
    const bool isEnemyActing =
        actor != nullptr && !_battle.isSteered(*actor) && !_battle.ship.isAiming();
    if (isEnemyActing && !_battle.rules.showsEnemyMarks)
        return Tint::normal;
    // The order sets the priority when a square has several flags: one marked for both attack and
    // movement is shown as attack, and one marked for movement and as a neighbour as movement.
    if (marks.selectedForAttack)
        return Tint::attack;
    if (marks.selectedForHill)
        return Tint::heal;
    if (marks.selectedForMovement)
        return Tint::movement;
    if (marks.selectedForNeighbourAttack)
        return Tint::attack;
    return marks.selectedForPlayerArrange ? Tint::placement : Tint::normal;
}

} // namespace orbivane::battle
