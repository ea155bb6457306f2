/*
 * Turns a battle into a record and back. saveBattleData groups units by side and type name and
 * writes the squares that are not grass; restoreUnit reads one unit's entry back. Both directions
 * share the tables of names and flags, so a key changed there changes for saving and loading
 * alike. Options that the battle does not manage itself travel through givenOptions.
 */
#include "GameViews/Battle/Rules/BattleRecord.hpp"

#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

// studyMode has no name here: it is written as an empty record, and an absent name reads back as
// single.
constexpr std::pair<GameType, std::string_view> gameTypeNames[] = {
    {GameType::single, "single"},
    {GameType::multy, "multy"},
    {GameType::online, "online"},
    {GameType::robberMode, "robberMode"},
};

// Only flags that are set get written, and a missing key reads back as false.
constexpr std::pair<const char*, bool TileUnit::*> unitFlags[] = {
    {"movedThisTurn", &TileUnit::movedThisTurn},
    {"attackedThisTurn", &TileUnit::attackedThisTurn},
    {"died", &TileUnit::died},
    {"diedByRocket", &TileUnit::diedByRocket},
};

Record gameTypeName(GameType type) {
    for (const auto& [known, name] : gameTypeNames) {
        if (known == type)
            return name;
    }
    return {};
}

const char* sideKey(Side side) {
    return side == Side::me ? "army" : side == Side::enemy ? "enemies" : "unittiles";
}

// Health equal to a default Hp is left out, and restoreUnit then finds neither armour nor life.
Record placeAndHealth(const BoardObject& object) {
    const Hp hp = object.getHp();
    Record params = Record::map({{"position", object.position.text()}});
    if (hp != Hp())
        params.set("hp", Record::map({{"kHpArmor", hp.kHpArmor}, {"kHpLife", hp.kHpLife}}));
    return params;
}

Record unitEntry(const TileUnit& unit) {
    Record params = placeAndHealth(unit);
    params.merge(unit.givenOptions);
    for (const auto& [key, flag] : unitFlags) {
        if (unit.*flag)
            params.set(key, true);
    }
    for (const TileDamageData& effect : unit.currentTilesDamageData) {
        params.edit("currentTilesDamageData")
            .push(Record::map({{"damageData", effect.damageData.toRecord()},
                               {"turnsInActive", effect.turnsInActive}}));
    }
    const GameUnit& object = *unit.unit;
    return ObjectData{
        .id = object.id(), .typeId = object.typeId(), .uniqId = object.uniqId(), .params = params}
        .toRecord();
}

// A missing value stays missing, and a missing limit leaves the value alone. Saved 120 with a
// limit of 100 gives 100.
std::optional<int> atMost(std::optional<int> saved, std::optional<int> most) {
    return saved && most ? std::min(saved, most) : saved;
}

} // namespace

GameType gameTypeNamed(std::string_view name) {
    for (const auto& [type, known] : gameTypeNames) {
        if (known == name)
            return type;
    }
    return GameType::single;
}

// A type whose list is empty does not count, so an "army" made up of such types still needs
// placement.
bool hasArmy(const Record& params) {
    return std::ranges::any_of(params["army"].items(),
                               [](const auto& kind) { return !kind.second.empty(); });
}

// Expects a freshly built unit: its present health serves as a limit below, and effects are added
// to its list without clearing it.
void restoreUnit(TileUnit& unit, const Record& saved) {
    unit.position = Position::fromText(saved["position"].textOr("")).value_or(Position());
    Hp hp{saved["hp"]["kHpArmor"].integer(), saved["hp"]["kHpLife"].integer()};
    if (unit.owner != Side::me) {
        // The limit is the larger of the maximum and the health the unit has now, so it must be
        // taken before setHp. With a maximum life of 30 and a present 40, a saved 50 becomes 40.
        // The player's units are not limited.
        const Hp most = unit.maxHp();
        hp = {atMost(hp.kHpArmor, std::max(most.kHpArmor, unit.getHp().kHpArmor)),
              atMost(hp.kHpLife, std::max(most.kHpLife, unit.getHp().kHpLife))};
    }
    unit.setHp(hp);
    for (const Record& effect : saved["currentTilesDamageData"].elements()) {
        unit.currentTilesDamageData.push_back({DeliveredData::fromRecord(effect["damageData"]),
                                               effect["turnsInActive"].integerOr(0)});
    }

    // Keeps the whole entry, then removes the keys that unitEntry writes from the unit's own
    // state. Left in, an old flag would be saved again after it was cleared, and old effects would
    // be joined by the current ones.
    unit.givenOptions = saved;
    for (const auto& [key, flag] : unitFlags) {
        unit.*flag = saved[key].isTrue();
        unit.givenOptions.erase(key);
    }
    for (const char* key : {"position", "hp", "currentTilesDamageData"})
        unit.givenOptions.erase(key);
}

// selectedUnit must be set, as its id goes into the record.
void saveBattleData(const Battle& battle) {
    Record params = Record::map({{"map", battle.params()["map"]},
                                 {"gameType", gameTypeName(battle.gameType)},
                                 {"turns", battle.turns},
                                 {"robberContainers", battle.robbery.robberContainers},
                                 {"currentUnitUniqId", battle.selectedUnit->unit->uniqId()},
                                 {"tiles", Record::list()}});
    for (const TileUnit* unit : battle.board.getUnits())
        params.edit(sideKey(unit->owner))
            .edit(unit->unit->unitType().name())
            .push(unitEntry(*unit));
    for (const TileData& tile : battle.board.tiles()) {
        // Grass is recognised by the address of its shared type and is not written.
        if (tile.tileType != &grassTile()) {
            params.edit("tiles").push(
                Record::map({{"id", tile.tileType->name}, {"params", placeAndHealth(tile)}}));
        }
    }
    // Replaced only once the new record is complete, because the map name is still read from the
    // old one.
    battle.gameEvent->data().set("params", std::move(params));
    GameModel::instance().events.saveEvents();
}

} // namespace orbivane::battle
