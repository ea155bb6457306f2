/// What squares, units and the ship have in common. All keep their address for the whole battle.
#pragma once

#include "GameViews/Battle/Rules/Position.hpp"
#include "GameViews/Battle/Rules/TileType.hpp"

namespace orbivane::battle {

class BoardObject;
class TileData;
class TileUnit;

/// Armour and life; each is absent where the object has no such value.
struct Hp {
    std::optional<int> kHpArmor = {};
    std::optional<int> kHpLife = {};

    int armor() const { return kHpArmor.value_or(0); }
    int life() const { return kHpLife.value_or(0); }
    int total() const { return armor() + life(); }
    bool operator==(const Hp&) const = default;
};

/// What the enemy remembers of the fight so far.
struct AttackStatistic {
    /// The target of the object's last attack, and whether the first shot hit.
    const BoardObject* defender = nullptr;
    bool hit = false;
    /// The last one whose first shot hit the object.
    const BoardObject* attacker = nullptr;
};

class BoardObject {
public:
    BoardObject() = default;
    BoardObject(const BoardObject&) = delete;
    BoardObject& operator=(const BoardObject&) = delete;
    virtual ~BoardObject() = default;

    virtual Hp getHp() const = 0;
    virtual Hp maxHp() const = 0;

    // Null for an object of another kind; the ship is neither.
    TileUnit* asUnit();
    const TileUnit* asUnit() const;
    TileData* asTile();
    const TileData* asTile() const;

    Position position;
    bool died = false;
    /// It is the target of the previewed attack: the next tap on it fires.
    bool preparedForAttack = false;
    AttackStatistic attackStatistic;
};

/// What a square is offered for.
struct TileMarks {
    bool selectedForMovement = false;
    bool selectedForAttack = false;
    bool selectedForHill = false;
    bool selectedForNeighbourAttack = false;
    bool selectedForPlayerArrange = false;

    bool isTarget() const { return selectedForAttack || selectedForHill; }
};

/// One square of the board.
class TileData final : public BoardObject {
public:
    Hp getHp() const override { return {.kHpArmor = kHpArmor}; }
    Hp maxHp() const override { return {.kHpArmor = tileType->durability}; }
    bool isDestroyable() const { return kHpArmor.value_or(0) > 0; }

    const TileType* tileType = &grassTile();
    std::optional<int> kHpArmor;
    TileMarks marks;
};

} // namespace orbivane::battle
