/*
 * Turns the appearance and sound blocks of a data record into plain structs. The small readers at
 * the top put a default in place of a value that is missing, and the two fromRecord functions
 * build on them without reporting an error. Sun colours pass through colorFromRecord with a full
 * value of 255, which brings them to fractions.
 */
#include "BusinessLayer/BaseObjects/Appearance.hpp"

#include "BusinessLayer/ObjectData.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

namespace {

/// For keys that count by being there, whatever they hold.
bool isGiven(const Record& flag) {
    // An explicit false reads as not given; a value that is no boolean counts as given unless it
    // is null.
    return flag.boolean().value_or(!flag.isNull());
}

float floatOr(const Record& number, float fallback) {
    return float(number.numberOr(fallback));
}

// The fallbacks are the defaults of RigData itself, so a key that is left out leaves its field as
// constructed.
RigData readRigSettings(const Record& record) {
    RigData rig;
    rig.jsonScale = floatOr(record["jsonScale"], rig.jsonScale);
    rig.skin = record["skin"].textOr("");
    rig.timeScale = floatOr(record["timeScale"], rig.timeScale);
    rig.rigInfoViewScale = floatOr(record["rigInfoViewScale"], rig.rigInfoViewScale);
    rig.rigBattleScale = floatOr(record["rigBattleScale"], rig.rigBattleScale);
    rig.weaponColor = record["weaponColor"].textOr("");
    return rig;
}

/// From a list in the order of the weapons, or from a map by their numbers.
std::map<int, std::string> readAttackNames(const Record& names) {
    std::map<int, std::string> byWeapon;
    int number = 0;
    // A list counts from 1, and empty names use up a number too: "a", "", "c" end up as 1 and 3.
    for (const Record& name : names.elements())
        byWeapon[++number] = name.textOr("");
    // Keys from which no number can be parsed all land on 0, where the last one wins.
    for (const auto& [key, name] : names.items())
        byWeapon[roundToInt(engine::parseNumber(key).value_or(0))] = name.textOr("");
    std::erase_if(byWeapon, [](const auto& entry) { return entry.second.empty(); });
    return byWeapon;
}

// Each coordinate falls back on its own: 10 and 20 without a third number give a diameter of 100.
Coordinates readPosition(const Record& position) {
    const Coordinates usual;
    return {floatOr(position.at(0), usual.x), floatOr(position.at(1), usual.y),
            floatOr(position.at(2), usual.d)};
}

} // namespace

ColorFractions colorFromRecord(const Record& channels, float full) {
    return {floatOr(channels.at(0), 0) / full, floatOr(channels.at(1), 0) / full,
            floatOr(channels.at(2), 0) / full};
}

ViewParams ViewParams::fromRecord(const Record& record) {
    ViewParams params{.file = idFromRecord(record["file"]),
                      .rigSettings = readRigSettings(record),
                      .rigSlotAttackNames = readAttackNames(record["rigSlotAttackNames"]),
                      .rig = isGiven(record["rig"]),
                      .title = record["title"].textOr(""),
                      .image = record["image"].textOr(""),
                      .avatar = isGiven(record["avatar"]),
                      .fly = isGiven(record["fly"]),
                      .animation = record["animation"].textOr(""),
                      .view = idFromRecord(record["view"]),
                      .positionIndex = record["positionIndex"].integerOr(0)};

    // A list replaces the default "firepoint" entirely, even when it is empty; anything else keeps
    // the default.
    if (const Record& slots = record["rigSlotFirePointNames"]; slots.isList()) {
        params.rigSlotFirePointNames.clear();
        for (const Record& slot : slots.elements())
            params.rigSlotFirePointNames.push_back(slot.textOr(""));
    }
    // Stays unset without the key, which tells a body with no position from one placed at 0, 0.
    if (record.has("position"))
        params.position = readPosition(record["position"]);
    for (const Record& sun : record["colors"].elements())
        params.colors.push_back(
            {colorFromRecord(sun["main"], 255), colorFromRecord(sun["secondary"], 255)});
    return params;
}

SoundParams SoundParams::fromRecord(const Record& record) {
    return {.walk = record["walk"].textOr(""),
            .damage = record["damage"].textOr(""),
            .death = record["death"].textOr(""),
            .attackHit = record["attackHit"].textOr(""),
            .attackMissed = record["attackMissed"].textOr("")};
}

} // namespace orbivane
