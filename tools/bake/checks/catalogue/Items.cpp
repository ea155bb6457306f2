/*
 * Checks weapons and the other item classes of the catalogue, type block by type block. Both
 * public functions pass each entry through checkedTypes, which applies the shared definition rules
 * and hands back the blocks for the rules of their own class. Weapons have two layers, an info on
 * the entry and one on each type, and the rules say which layer may hold what. Each function ends
 * by demanding the fixed ids that the game's rules hand out.
 */
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

#include <algorithm>

namespace bake {

namespace {

namespace types = orbivane::ResourceTypes;

// The only texts that a weapon's deliveredData may give as its option; a new effect must be added
// here before data can use it.
constexpr std::string_view effects[] = {"all",       "selfbomb", "aiming",    "invisible",
                                        "protected", "defense",  "paralyzed", "teleport",
                                        "selftesla", "cloud",    "radiation", "selfsting",
                                        "selfflame", "telepat",  "control"};
// The one component that must have no option besides medal; see checkComponent.
constexpr std::string_view nanoCleanId = "16";

/// Checks what all type blocks of a class share, and answers them.
std::vector<Subject> checkedTypes(const Subject& entry, std::string_view classKey) {
    entry["types"].expect(!entry["types"]->empty(), "must hold at least one type");
    std::vector<Subject> blocks = entry["types"].children();
    for (const Subject& block : blocks)
        checkDefinition(block, updatesOfClass(entry, classKey));
    return blocks;
}

/// Rules of the game hand out these very objects.
void expectTypes(const Subject& content, std::string_view classKey,
                 std::initializer_list<std::pair<const char*, const char*>> idsAndTypes) {
    // The pair {"9", "3"} demands type "3" inside entry "9" of the class.
    for (const auto& [id, typeId] : idsAndTypes)
        objectsOfClass(content, classKey)[id]["types"][typeId].expectPresent();
}

// Anything that is not a number reads as -1 and fails, while 0 passes. There is no upper limit.
void checkPercentages(const Subject& list) {
    list.expectFilledList();
    for (const Subject& percentage : list.children())
        percentage.expect(percentage->numberOr(-1) >= 0, "must be a percentage");
}

// Runs on the entry's info and again on each type's info, so what is absent here is let through.
// Whether an attack must exist is decided in checkWeaponType, which sees both layers.
void checkWeaponInfo(const Subject& info) {
    for (const Subject& ring : info["attack"].children())
        checkPercentages(ring);
    if (info["accuracy"])
        checkPercentages(info["accuracy"]);
    for (const Subject& share : info["damageDistribution"].children())
        checkNamedAfter(share, types::features::types);
    if (const Subject effect = info["deliveredData"]) {
        effect["option"].expect(std::ranges::count(effects, effect["option"].text()) > 0,
                                "is no effect that a battle knows");
        effect["turns"].expect(effect["turns"]->isNumber(),
                               "is missing: an endless effect keeps later ones from ageing");
    }
}

// A type may leave out attack if its entry has one. If both lack it, the complaint falls on the
// type's info.
void checkWeaponType(const Subject& entry, const Subject& block) {
    const Subject info = block["info"];
    checkWeaponInfo(info);
    (entry["info"]["attack"] && !info["attack"] ? entry["info"] : info)["attack"]
        .expectFilledList();
    // On a type block these keys would have no effect, so they are refused there and belong in the
    // entry's info.
    for (const char* key : {"accuracy", "damageDistributionIndepended", "damageLifeFirst",
                            "onActionSkipTurn", "preparedForMovement"})
        info[key].expect(!info[key], "is read from the weapon's class only");

    if (block["features"]["damage"])
        checkDamageRange(block["features"]["damage"]);
    // Damage is a range, so what a level adds to it must be a range as well.
    if (const Subject levels = block["updates"]["features"]["damage"])
        checkDamageRange(levels["inc"]);

    const Subject updates = updatesOfClass(block, "weapons");
    // Consumption sets the pace: if it has 3 extra levels, damage and energy need 3 each. With 0
    // extra levels the other two are free to differ.
    const int gunLevels = extraLevels(block, updates, "consumption");
    for (const char* option : {"damage", "energy"}) {
        block["updates"]["features"][option].expect(
            gunLevels == 0 || extraLevels(block, updates, option) == gunLevels,
            "must have as many levels as consumption");
    }
}

void checkComponent(const Subject& entry, const Subject& options) {
    // Medal is left out of the count, so {medal, armor} gives 2 - 1 = 1 and passes, while {medal}
    // alone gives 0. The subtraction cannot go below zero, because a medal that is present is
    // itself counted in the size.
    const std::size_t raised = options->size() - (options["medal"] ? 1 : 0);
    if (entry.key() == nanoCleanId)
        options.expect(raised == 0, "must hold nothing but medal");
    else
        options.expect(raised == 1, "must hold exactly one option besides medal");
    options["attackDistance"].expect(!options["attackDistance"], "has no effect in battle");
}

// Adds the rules of one class to those already applied by checkedTypes. Reagents have no branch
// here, so the shared rules are all they get.
void checkItem(std::string_view classKey, const Subject& entry, const Subject& block) {
    const Subject options = block["features"];
    if (classKey == "components") {
        checkComponent(entry, options);
    } else if (classKey == "containers") {
        options["capacity"].expectAboveZero();
        options.expectKeys({"fullness", "metals", "minerals", "food"});
    } else if (classKey == "ore") {
        checkNamedAfter(entry, types::ore::types);
        block["viewParams"]["file"].expectText();
        // An avatar makes the animation optional; without one the animation must be a text.
        if (!block["viewParams"]["avatar"])
            block["viewParams"]["animation"].expectText();
    } else if (classKey == "elements") {
        checkNamedAfter(entry, types::elements::types);
        options["capacity"].expectPresent();
        block["viewParams"]["file"].expectText();
    } else if (classKey == "freezed") {
        options["crash"].expect(bool(options["crash"]), "is missing, so thawing would always fail");
        // The presence test comes first because a map without children would give the reference
        // check nothing to complain about.
        block["capacity"].expectPresent();
        checkReferencesByClass(block["capacity"]);
    }
}

} // namespace

void checkWeapons(const Subject& content) {
    for (const Subject& entry : objectsOfClass(content, "weapons").children()) {
        // The entry's info is checked once here, before the type blocks that may fall back on its
        // attack.
        checkWeaponInfo(entry["info"]);
        entry["info"]["damageLifeFirst"].expect(!entry["info"]["damageLifeFirst"] ||
                                                    entry["info"]["damageDistributionIndepended"],
                                                "works only with damageDistributionIndepended");
        for (const Subject& block : checkedTypes(entry, "weapons"))
            checkWeaponType(entry, block);
    }
    expectTypes(content, "weapons", {{"14", "1"}, {"22", "1"}});
}

void checkItems(const Subject& content) {
    for (const char* classKey :
         {"components", "containers", "ore", "elements", "freezed", "reagents"}) {
        for (const Subject& entry : objectsOfClass(content, classKey).children()) {
            for (const Subject& block : checkedTypes(entry, classKey))
                checkItem(classKey, entry, block);
        }
    }
    expectTypes(content, "components", {{"9", "1"}, {"9", "2"}, {"9", "3"}, {"10", "1"}});
    expectTypes(content, "components", {{"11", "1"}, {"11", "2"}});
    expectTypes(content, "components", {{"13", "1"}, {"14", "1"}, {"15", "1"}});
    expectTypes(content, "containers", {{"1", "1"}});
    expectTypes(content, "reagents", {{"6", "1"}, {"7", "1"}});
    expectTypes(content, "elements", {{"anubiscorpse", "1"}});
}

} // namespace bake
