/*
 * Turns the update entries of data files into lists of levels. Level 1 is the first value, and
 * each later level gets its value, price and time from helpers that look at the level before.
 * Prices, times and values can be spelled either as a table keyed by level number or as steps.
 * Weapons and missions have builders of their own, because their values follow other rules.
 */
#include "BusinessLayer/BaseObjects/OptionLevels.hpp"

#include "Utils/upgrade.hpp"

namespace orbivane {

namespace {

// The tables use the level number as a text key, so level 2 is found under "2".
const Record& atLevel(const Record& byLevel, int level) {
    return byLevel[std::to_string(level)];
}

// A missing or unreadable step becomes a default ParsedValue, so callers need not check for one.
ParsedValue stepOf(const Record& inc) {
    return Value::fromRecord(inc).parse().value_or(ParsedValue());
}

/// The object's own entry wins over the file's wherever it has the key.
const Record& ruleFor(const char* key, ResourceType type, const Record& own,
                      const Record& fileUpdates) {
    // The file's rules are nested by parent type and then by type name. The result refers into one
    // of the two records and is valid only as long as that record is.
    return own.has(key) ? own[key] : fileUpdates[type.parentType()][type.name()][key];
}

Resources priceOfLevel(int level, const Record& rule, const Resources& previous) {
    Resources price;
    // Without a start, prices come from a table for each resource; a resource with no amount at
    // this level is left out of the price.
    if (!rule.has("start")) {
        for (const auto& [name, byLevel] : rule["prices"].items()) {
            if (const Value amount = Value::fromRecord(atLevel(byLevel, level)); amount.hasValue())
                price.emplace_back(ResourceTypes::feature(name), amount);
        }
        return price;
    }
    for (const Resource& start : resourcesFromRecord(rule["start"])) {
        const ParsedValue step = stepOf(rule["inc"][start.name()]);
        // Level 2 is the first that is paid for, so it costs the start itself. With a start of 100
        // and a step that adds 50, levels 2, 3 and 4 cost 100, 150 and 200.
        price.emplace_back(start.type(), level == 2
                                             ? start.getValue()
                                             : step.appliedTo(amountOf(previous, start.type())));
    }
    return price;
}

std::optional<double> timeOfLevel(int level, const Record& own, const Record& fileTime,
                                  std::optional<double> previous) {
    // The object's own table comes first, then the file's table, then the file's start and step.
    // With steps, level 2 takes the start, since level 1 has no time to step from.
    if (own["time"].has("times"))
        return atLevel(own["time"]["times"], level).toNumber();
    if (!fileTime.has("start"))
        return atLevel(fileTime["times"], level).toNumber();
    return previous ? stepOf(fileTime["inc"]).appliedTo(*previous) : fileTime["start"].toNumber();
}

Value valueOfLevel(int level, const Record& own, const Resource& previous) {
    // The step works on the previous level's value, so a step that multiplies compounds from level
    // to level.
    if (own.has("inc"))
        return stepOf(own["inc"]).appliedTo(previous.getValue());
    return Value::fromRecord(atLevel(own["values"], level));
}

Value weaponValueOfLevel(int level, const Resource& first, const Record& inc,
                         const Resource& previous) {
    const auto start = split(first.value().text()).numbers;
    const auto step = split(inc.toText().value_or("0")).numbers;
    if (start.size() < 2 || step.size() < 2)
        return previous.getValue() + step.front();
    // Both ends are counted from the first value, not from the previous level: a first range of 10
    // to 20 with steps of 2 and 3 gives 14 to 26 on level 3.
    return Range{start[0] + step[0] * (level - 1), start[1] + step[1] * (level - 1)};
}

} // namespace

OptionLevels buildLevels(const Resource& first, const Record& own, const Record& fileUpdates) {
    OptionLevels levels{{.resource = first}};
    // Without an entry of its own, the option stays at level 1, even if the file has rules for its
    // type.
    if (own.isNull())
        return levels;

    const int count = ruleFor("count", first.type(), own, fileUpdates).integerOr(0);
    const Record& price = ruleFor("price", first.type(), own, fileUpdates);
    // The count is of upgrades, not levels: 3 gives levels 2, 3 and 4 after the first, and a
    // missing count gives none.
    for (int level = 2; level <= count + 1; ++level) {
        const OptionLevel previous = levels.back();
        levels.push_back(
            {.resource = {first.type(), valueOfLevel(level, own, previous.resource)},
             .priceData = priceOfLevel(level, price, previous.priceData),
             .timeData = timeOfLevel(level, own, fileUpdates["time"], previous.timeData)});
    }
    return levels;
}

OptionLevels buildWeaponLevels(const Resource& first, const Record& own,
                               const Record& fileUpdates) {
    OptionLevels levels{{.resource = first}};
    const Record& price = ruleFor("price", first.type(), own, fileUpdates);
    // An object's own time replaces the file's as a whole; a level missing from its table does not
    // fall back to the file.
    const Record& times = (own.has("time") ? own : fileUpdates)["time"]["times"];
    // Here the count is read from the object's own entry only, with no fallback to the file as in
    // buildLevels().
    for (int level = 2; level <= own["count"].integerOr(0) + 1; ++level) {
        const OptionLevel previous = levels.back();
        levels.push_back({.resource = {first.type(), weaponValueOfLevel(level, first, own["inc"],
                                                                        previous.resource)},
                          .priceData = priceOfLevel(level, price, previous.priceData),
                          .timeData = atLevel(times, level).toNumber()});
    }
    return levels;
}

OptionLevels buildMissionLevels(ResourceType mission, const Record& entry) {
    OptionLevels levels;
    // With thresholds for levels 1, 2 and 4, the loop stops at the missing 3 and returns two
    // levels.
    for (int level = 1;; ++level) {
        const Value threshold = Value::fromRecord(atLevel(entry["values"], level));
        if (threshold.hasValue()) {
            const std::string usualTitle = entry["titles"]["default"].textOr("");
            levels.push_back({.resource = {mission, threshold},
                              .titleData = atLevel(entry["titles"], level).textOr(usualTitle)});
        } else if (level == 1) {
            // A missing first threshold does not end the loop, so the list has at least one level,
            // at 0, and level 2 is still looked for.
            levels.push_back({.resource = {mission, 0}});
        } else {
            return levels;
        }
    }
}

} // namespace orbivane
