/*
 * Derives from each catalogue entry the paths and keys of the images, rigs, sounds and texts that
 * belong to it, and asks the Checker for them. checkCatalogueAssets drives the work class by
 * class, and the functions before it each know the naming scheme of one sort of entry. The small
 * helpers at the top hand on the Subject's field, so that a complaint points at the place in the
 * data that caused the need. No state passes from one entry to the next, so the order of the calls
 * only decides the order of the complaints.
 */
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

#include <fmt/format.h>

namespace bake {

namespace {

// Taking a fmt::format_string lets the compiler match the placeholders of a path with its
// arguments, so a path must be a literal.
template <typename... Parts>
void needImage(const Subject& where, fmt::format_string<Parts...> path, Parts&&... parts) {
    where.checker().needImage(where.field(), fmt::format(path, std::forward<Parts>(parts)...));
}

void needRig(const Subject& where, const std::string& target, const RigNeeds& needs) {
    where.checker().needRig(where.field(), target, needs);
}

// The stem "soldier_1" with the ending "_name" asks for the key "soldier_1_name" in needText's
// default file, Interface.
void needTexts(const Subject& where, const std::string& stem,
               std::initializer_list<const char*> endings) {
    for (const char* ending : endings)
        where.checker().needText(where.field(), stem + ending);
}

/// The values of these keys, where they are given, are interface texts.
void needTextsNamedBy(const Subject& look, std::initializer_list<const char*> keys) {
    // The value itself is the whole key, hence the empty ending. The complaint points at the value
    // and not at the block around it.
    for (const char* key : keys) {
        if (look[key])
            needTexts(look[key], look[key].text(), {""});
    }
}

void needSounds(const Subject& entry) {
    for (const Subject& sound : entry["soundParams"].children())
        sound.checker().needSound(sound.field(), "battle/" + sound.text());
}

/// Every type block of a class, with the id of its entry.
std::vector<std::pair<std::string, Subject>> typeBlocks(const Subject& content, const char* kind) {
    // The entry's id travels with the block because a block's own key is only its type id, and
    // some paths and text keys need both.
    std::vector<std::pair<std::string, Subject>> blocks;
    for (const Subject& entry : objectsOfClass(content, kind).children()) {
        for (const Subject& block : entry["types"].children())
            blocks.emplace_back(entry.key(), block);
    }
    return blocks;
}

// Entries can share a rig by naming its folder in viewParams.file; without that the folder is the
// entry's own id.
std::string rigFolder(const Subject& entry) {
    return entry["viewParams"]["file"]->textOr(entry.key());
}

// Derives the needs from the unit's class and data. A worker with a speed of 2 needs idle, damage,
// death, attack2 and walk, and the slots right_arm_shoulder and rope, besides what its viewParams
// name. A unit without speed, or with a speed of 0, needs no walk.
RigNeeds rigNeedsOfUnit(const Subject& unit, std::string_view kind) {
    RigNeeds needs = {.animations = {"idle", "damage", "death"}};
    needs.animations.emplace_back(kind == "workers" ? "attack2" : "attack1");
    if (unit["features"]["speed"]->numberOr(0) > 0)
        needs.animations.emplace_back("walk");
    if (kind == "polzun")
        needs.animations.emplace_back("walk2");
    // This assignment replaces the whole list, so it must stay ahead of the loop that appends the
    // fire points.
    if (kind == "workers")
        needs.slots = {"right_arm_shoulder", "rope"};
    // In spite of the key's name, these values are required as animations; only the fire point
    // names below are slots.
    for (const Subject& name : unit["viewParams"]["rigSlotAttackNames"].children())
        needs.animations.push_back(name.text());
    for (const Subject& name : unit["viewParams"]["rigSlotFirePointNames"].children())
        needs.slots.push_back(name.text());
    return needs;
}

// One row for each class of units. The class key selects the data file and the rig's folder, while
// the text stem can differ from it: tile 3 asks for "beast_3_name".
struct UnitKind {
    const char* classKey = nullptr;
    const char* textStem = nullptr;
    bool isDescribed = false;
    /// The stem of its shop picture, for kinds that the player can buy.
    const char* shopStem = nullptr;
};
// Members left out of a row keep their defaults, so a row of two strings needs neither a
// description nor shop pictures.
constexpr UnitKind unitKinds[] = {
    {"soldiers", "soldier", true, "soldier"},
    {"workers", "worker", true, "worker"},
    {"spacesuits", "spacesuite", true, "spacesuit"},
    {"gray", "gray", true},
    {"bears", "bears", true},
    {"anubis", "anubis"},
    {"beast", "beast"},
    {"flora", "flora"},
    {"hodun", "hodun"},
    {"iglun", "iglun"},
    {"polzun", "polzun"},
    {"tiles", "beast"},
};

void checkUnitAssets(const Subject& unit, const UnitKind& kind) {
    const std::string stem = fmt::format("{}_{}", kind.textStem, unit.key());
    needTexts(unit, stem, {"_name"});
    if (kind.isDescribed)
        needTexts(unit, stem, {"_dscrp"});
    needRig(unit, fmt::format("units/{}/{}/ani", kind.classKey, rigFolder(unit)),
            rigNeedsOfUnit(unit, kind.classKey));
    needSounds(unit);
    // Pictures go by the unit's id and not by its rig folder, so units that share a rig still need
    // a picture each.
    if (kind.shopStem) {
        needImage(unit, "units/{}/{}/avatar.png", kind.classKey, unit.key());
        needImage(unit, "interface/shop/shop-machinery-{}-{}@2x.png", kind.shopStem, unit.key());
    }
}

void checkShipAssets(const Subject& ship) {
    needTexts(ship, "ship_" + ship.key(), {"_name", "_dscrp", "_shop_dscrp"});
    needImage(ship, "interface/shop/shop-machinery-ship-{}@2x.png", ship.key());
    RigNeeds needs = {.animations = {"idle"}};
    // Only ship 1 must have the animations for flight and landing; the others need just idle.
    if (ship.key() == "1")
        needs.animations = {"idle", "flight_straight", "landing_gear_on", "landing_gear_off"};
    needRig(ship, "units/ships/" + rigFolder(ship) + "/rocket1", needs);
}

// Serves a weapon's entry and its type blocks alike by calling itself for each type. It ends at a
// block that has no types of its own.
void checkWeaponAssets(const Subject& entryOrType) {
    const Subject look = entryOrType["viewParams"];
    needTextsNamedBy(look, {"title"});
    if (look["image"])
        needImage(look["image"], "interface/buttons/weapon-{}@2x.png", look["image"].text());
    needSounds(entryOrType);
    for (const Subject& block : entryOrType["types"].children())
        checkWeaponAssets(block);
}

void checkCapsuleAssets(const Subject& capsule) {
    // The picture of type 1 lies in a folder that is not named after its key; the other types use
    // their key.
    const std::string folder = capsule.key() == "1" ? "freezeKontainer_0" : capsule.key();
    needImage(capsule, "units/freezed/{}/avatar@2x.png", folder);
    // The capacity is a map from a class to its partners, and the class key doubles as the folder:
    // an id of 3 under "workers" needs units/workers/3/avatar.png.
    for (const Subject& kind : capsule["capacity"].children()) {
        for (const Subject& partner : kind.children())
            needImage(partner, "units/{}/{}/avatar.png", kind.key(), partner["id"].text());
    }
}

void checkOreAssets(const Subject& look) {
    // An ore with an avatar is a still picture, so it needs no rig and the function ends here.
    if (look["avatar"])
        return needImage(look, "units/{}/ore@2x.png", look["file"].text());
    RigNeeds needs = {.animations = {look["animation"].text(), "damage"}};
    // Ore that does not fly must also be able to attack and die; flying ore needs only its named
    // animation and damage.
    if (!look["fly"])
        needs.animations.insert(needs.animations.end(), {"attack1", "death"});
    needRig(look, "units/" + look["file"].text() + "/ani", needs);
}

void checkItemAssets(const Subject& content) {
    for (const auto& [id, block] : typeBlocks(content, "components"))
        needImage(block, "units/components/{}/{}/avatar@2x.png", id, block.key());
    for (const char* kind : {"containers", "reagents"}) {
        for (const Subject& entry : objectsOfClass(content, kind).children())
            needImage(entry, "units/{}/{}/avatar.png", kind, entry.key());
    }
    for (const auto& [id, block] : typeBlocks(content, "freezed"))
        checkCapsuleAssets(block);
    for (const auto& [id, block] : typeBlocks(content, "ore"))
        checkOreAssets(block["viewParams"]);
    for (const auto& [id, block] : typeBlocks(content, "elements")) {
        needTexts(block, fmt::format("elements_{}_{}", id, block.key()), {"_name", "_dscrp"});
        const Subject look = block["viewParams"];
        // Whether viewParams has a `rig` decides between a rig and a picture. Here `file` is the
        // whole path below GameResources/, without the "units/" that ore gets.
        if (look["rig"])
            needRig(look, look["file"].text() + "/ani", {.animations = {"idle"}});
        else
            needImage(look, "{}/avatar.png", look["file"].text());
    }
}

// Goes down three levels: the category, its entries and the cards within an entry. Titles and
// descriptions are optional, but the pictures of the category and its entries are not.
void checkShopAssets(const Subject& category) {
    needTextsNamedBy(category["viewParams"], {"title"});
    needImage(category, "interface/shop/{}@2x.png", category["viewParams"]["image"].text());
    const bool sellsPacks = category.key() == "resources" || category.key() == "reagents";
    const char* prefix = category.key() == "surprises" ? ""
                         : sellsPacks                  ? "shop-resources-"
                                                       : "shop-machinery-";
    for (const Subject& entry : category["objects"].children()) {
        needImage(entry, "interface/shop/{}{}@2x.png", prefix, entry["viewParams"]["image"].text());
        needTextsNamedBy(entry["viewParams"], {"title", "description", "boughtDescription"});
        for (const Subject& card : entry["objects"].children()) {
            const Subject look = card["viewParams"];
            needTextsNamedBy(look, {"title", "boughtTitle", "description"});
            if (look["rig"])
                needRig(look, "animations/presents/" + look["rig"].text(),
                        {.animations = {"open"}});
        }
    }
}

/// A title is "${key}", of the galaxy's texts or else of `textFile`.
void needTitleTexts(const Subject& body, const std::string& textFile) {
    const TextFiles& texts = body.checker().content().texts;
    const auto shared = texts.find("Galaxy/Galaxy");
    for (const Subject& title : body["title"].children()) {
        const std::string key = between(title.text(), "${", "}");
        // The file and its English table must be tested first, because at() throws for a language
        // that is absent.
        const bool isShared = shared != texts.end() && shared->second.contains("en") &&
                              shared->second.at("en").contains(key);
        // A key found among the galaxy's texts is satisfied; any other is asked of `textFile`,
        // which is where a complaint will send the reader.
        if (!isShared)
            title.checker().needText(title.field(), key, textFile);
    }
}

void needLandscape(const Subject& type, std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files) {
        const std::size_t dot = file.find('.');
        const std::string_view asset = file.substr(0, dot);
        needImage(type, "planets/{}_{}@2x{}", type["files"][asset]->textOr(type.key()), asset,
                  file.substr(dot));
    }
}

// The landscapes belong to the planet's type but are asked for only through a planet that uses it,
// and the runner's layers only when that planet has a hole.
void checkPlanetAssets(const Subject& planet, const Subject& type, const std::string& textFile) {
    needTitleTexts(planet, textFile);
    needLandscape(type, {"texture.jpg", "texture_mini.jpg"});
    for (const Subject& hole : planet["holes"].children()) {
        needTitleTexts(hole, textFile);
        needLandscape(type, {"runner-sky.jpg", "runner-bg-2.png", "runner-bg.png",
                             "runner-ground.png", "runner-fg.png"});
    }
}

void checkGalaxyAssets(const Subject& galaxy) {
    for (const Subject& system : galaxy["planetSystems"].children()) {
        needTitleTexts(system, "Galaxy/Galaxy");
        // Each system's planets are in a file of their own, which also names their texts: system 2
        // reads Galaxy/PlanetSystem_2.
        const std::string file = "Galaxy/PlanetSystem_" + system.key();
        for (const Subject& planet : system.inFile(file).children()) {
            // A planet whose view names no known type is passed over here, with its titles and
            // holes.
            if (const Subject type = galaxy["planetTypes"][planet["viewParams"]["view"].text()])
                checkPlanetAssets(planet, type, file);
        }
    }
    // Battle scenery is needed for each type, even one that no planet uses, because a battle's map
    // can name a planet type directly.
    for (const Subject& type : galaxy["planetTypes"].children()) {
        needLandscape(type, {"battle-bg.jpg", "battle-mountain_0.png", "battle-mountain_1.png",
                             "battle-mountain_2.png", "battle-stones_0.png", "battle-hole_0.png"});
    }
}

} // namespace

void checkCatalogueAssets(const Subject& content) {
    for (const UnitKind& kind : unitKinds) {
        for (const Subject& unit : objectsOfClass(content, kind.classKey).children())
            checkUnitAssets(unit, kind);
    }
    for (const Subject& ship : objectsOfClass(content, "ships").children())
        checkShipAssets(ship);
    for (const Subject& weapon : objectsOfClass(content, "weapons").children())
        checkWeaponAssets(weapon);
    checkItemAssets(content);
    for (const Subject& category : content.inFile("Shop_v3").children())
        checkShopAssets(category);
    // A galaxy keeps its systems and planet types under `capacity`, so that block is handed on
    // instead of the entry.
    for (const Subject& galaxy : objectsOfClass(content, "galaxy").children())
        checkGalaxyAssets(galaxy["capacity"]);
}

} // namespace bake
