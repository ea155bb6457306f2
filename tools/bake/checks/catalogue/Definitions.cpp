/*
 * Holds the rules for prices, options, levels and references that the catalogue's checks share,
 * and knows which data file each class is in. checkDefinition tests one entry together with the
 * `updates` block of its file, since an entry's levels may take their count, price and times from
 * there. checkReference follows an id, and a type id where needed, to the block that it names.
 * Broken rules are reported through the Subject, and the checks mostly go on, so one run can show
 * many of them.
 */
#include "bake/checks/catalogue/Definitions.hpp"

#include "Engine/Core/Numbers.hpp"
#include "Engine/Core/Strings.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

namespace types = orbivane::ResourceTypes;

// The map is built once, and its views point at literals, which outlive it. Two classes may share
// a file, as "ships" and "shopships" do.
std::string fileOfClass(std::string_view classKey) {
    static const std::map<std::string_view, std::string> files = {
        {"anubis", "Units/Anubis"},
        {"bears", "Units/Bears"},
        {"beast", "Units/Beast_v3"},
        {"components", "Resources/Components_v3"},
        {"containers", "Resources/Containers"},
        {"elements", "Resources/Elements"},
        {"flora", "Units/Flora_v3"},
        {"freezed", "Resources/Freezed"},
        {"galaxy", "Galaxy/Galaxy"},
        {"gray", "Units/Gray_v3"},
        {"hodun", "Units/Hodun"},
        {"iglun", "Units/Iglun"},
        {"ore", "Resources/Ore"},
        {"persons", "Units/Persons_v3"},
        {"polzun", "Units/Polzun"},
        {"reagents", "Resources/Reagents_v3"},
        {"ships", "Units/Ships_v3"},
        {"shopships", "Units/Ships_v3"},
        {"soldiers", "Units/Soldiers_v3"},
        {"spacesuits", "Units/Spacesuits_v3"},
        {"tiles", "Units/Tiles"},
        {"weapons", "Resources/Weapons_v3"},
        {"workers", "Units/Workers_v3"},
    };
    const auto found = files.find(classKey);
    return found == files.end() ? "" : found->second;
}

/// The numbers between the separators; empty when any piece is something else.
std::vector<double> numbersIn(std::string_view text, char separator) {
    // One bad piece spoils the whole text: "4,x,9" gives an empty list and not 4 and 9, so callers
    // can take empty as malformed.
    std::vector<double> numbers;
    for (const std::string& piece : engine::splitAt(text, separator)) {
        const auto number = engine::parseNumber(piece);
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// With ':' the text "2:6" passes, while "6:2", "2.5:6" and "2:6:9" do not. The size is tested
// first because the bounds are then read by index.
bool isWholeRange(std::string_view text, char separator) {
    const auto bounds = numbersIn(text, separator);
    return bounds.size() == 2 && bounds[0] <= bounds[1] &&
           std::ranges::all_of(bounds, [](double bound) { return bound == std::floor(bound); });
}

bool isMultiplier(const Subject& amount) {
    const std::string text = amount.text();
    return text.starts_with('x') && engine::parseNumber(text.substr(1));
}

/// Options and prices are read many times, and must read the same each time.
void checkSteadyAmount(const Subject& amount) {
    // The second test waits for a valid amount, so a malformed one gets a single complaint. Texts
    // like "1,5,9" and "2:6" are refused here, but "10~20" passes.
    if (checkAmount(amount))
        amount.expect(amount.text().find_first_of(",:") == std::string::npos, "must not be random");
}

// Anything that is not a number reads as 1 and so fails like a positive price. Zero passes, for
// what is free.
void checkCost(const Subject& amount) {
    amount.expect(amount->numberOr(1) <= 0, "must be a negative number: prices are added");
}

// Level 1 is the option's first value, so the lists begin at 2: a count of 3 needs the keys 2, 3
// and 4.
void checkEveryLevelListed(const Subject& byLevel, int count) {
    for (int level = 2; level <= count + 1; ++level)
        byLevel[std::to_string(level)].expectPresent();
}

// A price comes as a start with an increment, or as a list for each level, or both; whichever part
// is there is checked.
void checkLevelPrice(const Subject& price, int count) {
    checkPrice(price["start"]);
    for (const Subject& start : price["start"].children()) {
        const Subject step = price["inc"][start.key()];
        // The first raise costs `start`, so an increment is needed only from the second on. It
        // must name the same resource as the start. A multiplier such as "x1.5" is let through
        // before checkCost, which would refuse it for not being a number.
        if (count > 1 && step.expectPresent() && !isMultiplier(step))
            checkCost(step);
    }
    // Here the outer key is the resource and the inner one the level.
    for (const Subject& byLevel : price["prices"].children()) {
        checkNamedAfter(byLevel, types::features::types);
        checkEveryLevelListed(byLevel, count);
        std::ranges::for_each(byLevel.children(), checkCost);
    }
}

void checkLevelTimes(const Subject& own, const Subject& fileWide, int count) {
    if (fileWide["start"] && fileWide["inc"].expectPresent())
        checkSteadyAmount(fileWide["inc"]);
    // An entry's own times take the place of the file's. A list is required only when there is no
    // file-wide start to count from, but an entry's own list must be complete in either case.
    if (own["times"] || !fileWide["start"])
        checkEveryLevelListed((own["times"] ? own : fileWide)["times"], count);
}

// The key of `levels` is the option that it raises, and it ties together the entry's first value,
// the count and the file-wide price.
void checkLevels(const Subject& entry, const Subject& fileUpdates, const Subject& levels) {
    const std::string& option = levels.key();
    levels.expect(bool(entry["features"][option]), "raises an option without a first value");
    const int count = extraLevels(entry, fileUpdates, option);
    const Subject times = fileUpdates["time"];
    // Without times, or with no extra levels, the remaining tests would have nothing to measure,
    // so they are left out.
    if (!times.expect(bool(times), "is missing, though an entry has levels") || count == 0)
        return;

    // Values rise by one steady increment or are listed level by level; the increment wins when
    // both are given.
    if (levels["inc"])
        checkSteadyAmount(levels["inc"]);
    else
        checkEveryLevelListed(levels["values"], count);

    // A gun's damage and energy rise with its consumption, whose price pays for all three.
    const bool isGun = bool(entry["features"]["damage"]);
    // The entry's own price replaces the file-wide one as a whole; the two are not merged.
    const Subject price = (levels["price"] ? levels : fileUpdates["features"][option])["price"];
    // Only a gun's options other than consumption may go without a price. One that is given must
    // still have a start or a list.
    if (price || !isGun || option == "consumption")
        levels["price"].expect(price["start"] || price["prices"], "is missing, also file-wide");
    checkLevelPrice(price, count);
    checkLevelTimes(levels["time"], times, count);
}

void checkConvertation(const Subject& convertation) {
    checkGains(convertation["repairResources"]);
    checkGains(convertation["lootResources"]);
    const Subject loot = convertation["lootComponents"];
    loot.expect(loot->size() <= 2, "lists more than the two that can be found");
    for (const Subject& component : loot.children())
        checkReference(component, "components");
    // These are bare ids, unlike the loot above, whose references may need a type id too. The
    // lookup follows only a present text, so an absent id is not reported twice.
    for (const Subject& id : convertation["updateComponents"].children()) {
        if (id.expectText())
            id.expect(bool(objectsOfClass(id, "components")[id.text()]), "names no component");
    }
}

} // namespace

// `types` must not be empty, because the message takes the name of the group from its first
// element.
bool checkNamedAfter(const Subject& field, std::span<const orbivane::ResourceType> types) {
    const bool known = std::ranges::count(types, field.key(), &orbivane::ResourceType::name) > 0;
    return field.expect(known, "is none of the game's " + std::string(types[0].parentType()));
}

// Accepts each notation in turn. A single number written as text, such as "7", passes as a list of
// one.
bool checkAmount(const Subject& amount) {
    const std::string text = amount.text();
    return amount.expect(amount->isNumber() || !numbersIn(text, ',').empty() ||
                             isWholeRange(text, ':') || isWholeRange(text, '~') ||
                             isMultiplier(amount),
                         "must be a number or a text like 1,5,9 or 2:6 or 10~20 or x1.5");
}

void checkDamageRange(const Subject& damage) {
    damage.expect(isWholeRange(damage.text(), '~'), "must be two whole numbers like 10~20");
}

void checkPrice(const Subject& price) {
    for (const Subject& amount : price.children()) {
        checkNamedAfter(amount, types::features::types);
        checkCost(amount);
    }
}

// The opposite sign of a price: what is gained must be above zero, while what is paid is zero or
// less.
void checkGains(const Subject& gains) {
    for (const Subject& amount : gains.children()) {
        checkNamedAfter(amount, types::features::types);
        amount.expectAboveZero();
    }
}

// `fileUpdates` must be the `updates` block of the file that the entry comes from, as
// updatesOfClass gives it for a class.
void checkDefinition(const Subject& entry, const Subject& fileUpdates) {
    checkPrice(entry["price"]);
    for (const Subject& option : entry["features"].children()) {
        checkNamedAfter(option, types::features::types);
        checkSteadyAmount(option);
    }
    for (const Subject& levels : entry["updates"]["features"].children())
        checkLevels(entry, fileUpdates, levels);
    checkConvertation(entry["convertation"]);
    entry["production"].expect(!entry["production"], "is read by nothing");
}

// An option has extra levels only if the entry itself lists it. With a file-wide count of 5, an
// entry's own count of 3 gives 3, a listing without a count gives 5, and no listing gives 0.
int extraLevels(const Subject& entry, const Subject& fileUpdates, std::string_view option) {
    const Subject own = entry["updates"]["features"][option];
    const int fileWide = fileUpdates["features"][option]["count"]->integerOr(0);
    return own ? own["count"]->integerOr(fileWide) : 0;
}

// The subject only serves to reach the data files, so its own place does not matter.
Subject objectsOfClass(const Subject& anywhere, std::string_view classKey) {
    return anywhere.inFile(fileOfClass(classKey))["objects"];
}

Subject updatesOfClass(const Subject& anywhere, std::string_view classKey) {
    return anywhere.inFile(fileOfClass(classKey))["updates"];
}

// Answers the block that the reference means: the entry itself, or one of its types when it has
// any, in which case the reference must give a typeId. An empty answer means that a complaint has
// been made.
std::optional<Subject> checkReference(const Subject& reference, std::string_view classKey) {
    const Subject id = reference["id"];
    const Subject entry = objectsOfClass(reference, classKey)[id.text()];
    // The text is tested first, so that an absent id gets one complaint and not a second about
    // naming nothing.
    if (!id.expectText() || !id.expect(bool(entry), "names none of the " + std::string(classKey)))
        return {};
    if (!entry["types"])
        return entry;
    const Subject typeId = reference["typeId"];
    const Subject block = entry["types"][typeId.text()];
    if (!typeId.expectText() || !typeId.expect(bool(block), "names no type of that id"))
        return {};
    return block;
}

void checkReferencesByClass(const Subject& lists) {
    for (const Subject& list : lists.children()) {
        // A reference's own `class` wins over the key of its list, so a list under "workers" can
        // hold a reference into "bears".
        for (const Subject& reference : list.children())
            checkReference(reference, reference["class"]->textOr(list.key()));
    }
}

} // namespace bake
