/*
 * Builds a weapon's definition from up to three sources: its entry, the block of its type and the
 * mount of its owner. BaseObject reads the entry first, readInfo merges the type's overrides into
 * the combat info, and the constructor then applies the looks and sounds of the block and the
 * mount. With a type block, buildOptions discards the options taken from the entry and builds them
 * anew. It needs the info and the mount to be set already, as both feed the options.
 */
#include "BusinessLayer/BaseObjects/BaseResources/BaseWeapon.hpp"

#include <algorithm>

namespace orbivane {

using engine::Record;

namespace {

// Listed in the order of WeaponEffect, since the position is the enum's value in both directions:
// "aiming" at index 2 is WeaponEffect::aiming.
constexpr std::string_view effectNames[] = {
    "all",       "selfbomb",  "aiming",    "invisible", "protected",
    "defense",   "paralyzed", "teleport",  "selftesla", "cloud",
    "radiation", "selfsting", "selfflame", "telepat",   "control",
};
// Catches a missing or surplus name, but not two names in the wrong order.
static_assert(std::size(effectNames) == std::size_t(WeaponEffect::control) + 1);

/// What the block of a weapon's type may give in place of its entry.
constexpr const char* typeOverrides[] = {"attack",       "deliveredData", "damageDistribution",
                                         "friendlyFire", "prepareSelf",   "excludeAttackTileData"};

// An element that is no number becomes 0 instead of being dropped, so the later ones keep their
// distance.
std::vector<double> readNumbers(const Record& list) {
    std::vector<double> numbers;
    for (const Record& number : list.elements())
        numbers.push_back(number.numberOr(0));
    return numbers;
}

WeaponInfo readInfo(Record record, const Record& ofType) {
    // A list or a map has no boolean value, and an empty optional differs from false, so such
    // overrides pass the test below as well.
    for (const char* key : typeOverrides) {
        // A type can switch a flag on, but not off.
        if (ofType.has(key) && ofType[key].boolean() != false)
            record.set(key, ofType[key]);
    }

    WeaponInfo info{.accuracy = readNumbers(record["accuracy"]),
                    .friendlyFire = record["friendlyFire"].isTrue(),
                    .damageDistributionIndepended = record["damageDistributionIndepended"].isTrue(),
                    .damageLifeFirst = record["damageLifeFirst"].isTrue(),
                    .onActionSkipTurn = record["onActionSkipTurn"].isTrue(),
                    .prepareSelf = record["prepareSelf"].isTrue(),
                    .preparedForMovement = record["preparedForMovement"].isTrue(),
                    .excludeAttackTileData = record["excludeAttackTileData"].isTrue()};
    for (const Record& row : record["attack"].elements())
        info.attack.push_back(readNumbers(row));
    for (const Resource& share : resourcesFromRecord(record["damageDistribution"]))
        info.damageDistribution[share.type()] = share.getValue();
    if (record.has("deliveredData"))
        info.deliveredData = DeliveredData::fromRecord(record["deliveredData"]);
    return info;
}

} // namespace

std::string_view effectName(WeaponEffect effect) {
    return effectNames[int(effect)];
}

std::optional<WeaponEffect> effectNamed(std::string_view name) {
    const auto* const found = std::find(std::begin(effectNames), std::end(effectNames), name);
    if (found == std::end(effectNames))
        return {};
    return WeaponEffect(found - std::begin(effectNames));
}

// An unknown or missing effect name becomes WeaponEffect::all, and missing turns stay empty, which
// means no end.
DeliveredData DeliveredData::fromRecord(const Record& record) {
    return {.option = effectNamed(record["option"].textOr("")).value_or(WeaponEffect::all),
            .turns = record["turns"].integer(),
            .attack = {.damage = record["attack"]["damage"].numberOr(0),
                       .accuracy = record["attack"]["accuracy"].numberOr(0)}};
}

Record DeliveredData::toRecord() const {
    return Record::map(
        {{"option", effectName(option)},
         {"turns", turns},
         {"attack", Record::map({{"damage", attack.damage}, {"accuracy", attack.accuracy}})}});
}

// Leaves soundParams empty; whoever makes the mount has to add them.
WeaponMount WeaponMount::fromParams(const Record& params) {
    const WeaponMount usual;
    return {.shoots = params["shoots"].integerOr(usual.shoots),
            .count = params["count"].integerOr(usual.count),
            .strikes = params["strikes"].integerOr(usual.strikes)};
}

BaseWeapon::BaseWeapon(const DefinitionData& data, const WeaponMount& mount)
    : BaseObject(data), _title(data.params["title"].textOr(data.typeId + " " + data.id)),
      _info(readInfo(data.params["info"], data.typeInfo()["info"])), _mount(mount) {
    const Record& block = data.typeInfo();
    // The block's looks, and likewise its sounds, replace the entry's as a whole: a key that the
    // block leaves out is not taken from the entry.
    if (block.has("viewParams"))
        _viewParams = ViewParams::fromRecord(block["viewParams"]);
    if (block.has("soundParams"))
        _soundParams = SoundParams::fromRecord(block["soundParams"]);
    // Comes last so that the owner's sounds win over those of the entry and the type.
    if (mount.soundParams)
        _soundParams = *mount.soundParams;
    // Without a type block the options that BaseObject read from the entry remain.
    if (!block.isNull())
        buildOptions(data);
}

void BaseWeapon::buildOptions(const DefinitionData& data) {
    _defaultOptions.clear();
    setOnlyLevel(features::shootsCount, _mount.shoots);
    setOnlyLevel(features::attackDistance, attackDistance());

    const Record& block = data.typeInfo();
    // A feature to which the block gives no value is left out, so hasDefaultOption is false for
    // it.
    for (ResourceType type : {features::damage, features::energy, features::consumption}) {
        const Value first = Value::fromRecord(block["features"][type.name()]);
        const Record& own = block["updates"]["features"][type.name()];
        if (first.hasValue())
            setLevels(type, buildWeaponLevels({type, first}, own, data.updates));
    }
}

// Rows are rings and columns are distances: an attack of two rows with three numbers each has an
// area of 2 and a distance of 3.
int BaseWeapon::attackArea() const {
    return std::max(1, int(_info.attack.size()));
}

// The first row alone sets the reach; longer rows after it do not extend it.
int BaseWeapon::attackDistance() const {
    return _info.attack.empty() ? 1 : std::max(1, int(_info.attack.front().size()));
}

} // namespace orbivane
