#include "GameViews/Battle/Rules/Combatant.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/Globals.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

constexpr int usualGunPrice = 20;

std::vector<TileWeapon> slotsFor(const List<GameWeapon>& weapons) {
    std::vector<TileWeapon> slots;
    for (const auto& weapon : weapons)
        slots.push_back({.weapon = weapon});
    return slots;
}

TileWeapon* numbered(std::vector<TileWeapon>& slots, int number) {
    return number >= 1 && number <= int(slots.size()) ? &slots[number - 1] : nullptr;
}

std::optional<int> wholeValue(const Resource* option) {
    return option ? std::optional(roundToInt(option->getValue())) : std::nullopt;
}

double heroValue(ResourceType type) {
    const auto hero = GameModel::instance().hero();
    return hero ? hero->currentValue(type) : 0;
}

} // namespace

bool areHostile(Side a, Side b) {
    const auto army = [](Side side) { return side == Side::ship ? Side::me : side; };
    return army(a) != army(b);
}

// Every combatant

Combatant::Combatant(Side side, const ArmedObject& armed)
    : owner(side), tileWeaponStandarts(slotsFor(armed.weaponsStandart())),
      tileWeapon(standardSlot(1)) {}

const GameWeapon* Combatant::getCurrentWeapon() const {
    return tileWeapon ? tileWeapon->weapon.get() : nullptr;
}

int Combatant::currentWeaponIndex() const {
    for (int index = 0; index < countOfWeaponStandart(); ++index) {
        if (&tileWeaponStandarts[index] == tileWeapon)
            return index + 1;
    }
    return 1;
}

TileWeapon* Combatant::standardSlot(int number) {
    return numbered(tileWeaponStandarts, number);
}

int Combatant::attackRange() const {
    return tileWeapon ? tileWeapon->weapon->attackDistance() : 0;
}

const TileDamageData* Combatant::effect(WeaponEffect option) const {
    const auto found = std::ranges::find(currentTilesDamageData, option, &TileDamageData::option);
    return found == currentTilesDamageData.end() ? nullptr : &*found;
}

// Units

TileUnit::TileUnit(Side side, std::shared_ptr<GameUnit> gameUnit, const BattleRules& rules)
    : Combatant(side, *gameUnit), unit(std::move(gameUnit)),
      tileWeaponSpecials(slotsFor(unit->weaponsSpecial())),
      _rules(rules), _hp{wholeValue(unit->getCurrentObjectForOption(features::armor)),
                         wholeValue(unit->getCurrentObjectForOption(features::life))} {}

Hp TileUnit::maxHp() const {
    return {wholeValue(unit->getMaxObjectForOption(features::armor)),
            wholeValue(unit->getMaxObjectForOption(features::life))};
}

void TileUnit::setHp(const Hp& hp) {
    if (hp.kHpArmor && _hp.kHpArmor)
        _hp.kHpArmor = std::max(*hp.kHpArmor, 0);
    if (hp.kHpLife && _hp.kHpLife)
        _hp.kHpLife = std::max(*hp.kHpLife, 0);
}

double TileUnit::hpPercent() const {
    const int most = maxHp().total();
    return most > 0 ? 100.0 * _hp.total() / most : 100;
}

bool TileUnit::isGray(std::initializer_list<std::string_view> ids) const {
    return is(ResourceTypes::units::gray) && std::ranges::find(ids, unit->id()) != ids.end();
}

bool TileUnit::isTrubaTile() const {
    return is(ResourceTypes::units::tiles) && unit->id() == "1";
}

bool TileUnit::isBlastingIglun() const {
    return is(ResourceTypes::units::iglun) &&
           (specialWeaponForOption(WeaponEffect::selfsting) != 0 ||
            specialWeaponForOption(WeaponEffect::selfflame) != 0);
}

int TileUnit::movementRange() const {
    if (GLOBALS().videoMode && _rules.isCampaign)
        return 0;
    if (owner == Side::enemy && _rules.enemySpeed)
        return *_rules.enemySpeed;
    const bool addsHero = isSpacesuit() && _rules.suitAddsHeroSpeed;
    return int(unit->currentValue(features::speed) + (addsHero ? heroValue(features::speed) : 0));
}

bool TileUnit::canWalkOverTile(const TileData& tile) const {
    return tile.tileType->isOpenGround() ||
           std::ranges::count(unit->tiles(), tile.tileType->id) > 0;
}

double TileUnit::accuracy(const GameWeapon& weapon, int distance) const {
    return unit->currentValue(features::accuracy) *
           weapon.accuracyAtDistance(distance).value_or(0) / 100;
}

int TileUnit::numberOfShoots(const GameWeapon* weapon) const {
    const bool isMainWeapon =
        (weapon ? weapon : getCurrentWeapon()) == unit->weaponStandart().get();
    if (!isMainWeapon || !unit->getCurrentObjectForOption(features::shootsCount))
        return 1;
    const double heroShots = isSpacesuit() ? heroValue(features::shootsCount) : 0;
    return std::max(1, roundToInt(unit->currentValue(features::shootsCount) + heroShots));
}

double TileUnit::hitEnemyPercent(const BoardObject& object) const {
    const TileUnit* target = object.asUnit();
    if (!_rules.hasChance || !target || target->owner == owner ||
        hasTileDamageDataOption(WeaponEffect::aiming) || target->owner == Side::unittiles)
        return 100;
    if (target->hasTileDamageDataOption(WeaponEffect::protected_) || !tileWeapon)
        return 0;
    if (target->hasTileDamageDataOption(WeaponEffect::paralyzed))
        return 100;
    const int distance = distanceBetween(position, target->position);
    return std::max(0.0, accuracy(*getCurrentWeapon(), distance) - target->response());
}

bool TileUnit::canHitEnemy(const BoardObject& object) const {
    const TileUnit* target = object.asUnit();
    if (!_rules.hasChance || !target || target->owner == owner ||
        hasTileDamageDataOption(WeaponEffect::aiming))
        return true;
    if (target->hasTileDamageDataOption(WeaponEffect::protected_))
        return false;
    return target->hasTileDamageDataOption(WeaponEffect::paralyzed) ||
           hitEnemyPercent(*target) >= engine::random().between(1, 100);
}

void TileUnit::resetRound() {
    movedThisTurn = attackedThisTurn = waitedTurn = repeatedAttack = preparedForAttack = false;
    tilePositionForCustomAttack.reset();
}

TileWeapon* TileUnit::specialSlot(int number) {
    return numbered(tileWeaponSpecials, number);
}

int TileUnit::specialWeaponForOption(WeaponEffect option) const {
    for (int index = 0; index < int(tileWeaponSpecials.size()); ++index) {
        if (tileWeaponSpecials[index].delivers(option))
            return index + 1;
    }
    return 0;
}

int TileUnit::usableSpecial(WeaponEffect option) const {
    const int number = specialWeaponForOption(option);
    const bool isUsable =
        number != 0 && currentTilesDamageData.empty() && tileWeaponSpecials[number - 1].canSelect();
    return isUsable ? number : 0;
}

// The ship

int TileShip::gunPrice() const {
    if (tileWeaponStandarts.empty())
        return usualGunPrice;
    const GameWeapon& gun = *tileWeaponStandarts.front().weapon;
    return wholeValue(gun.getCurrentObjectForOption(features::energy)).value_or(usualGunPrice);
}

} // namespace orbivane::battle
