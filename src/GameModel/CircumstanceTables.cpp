/*
 * Looks up game events in tables ordered by planet system, type and id, and records how the
 * player's game changes them. `_systems` holds the shipped entries with the user's changes laid
 * over them and answers the searches, while `_userCircsData` holds only the changes, for the save.
 * `change` writes to both, and the constructor lays saved changes over the shipped tables again,
 * so the two agree after a restart.
 */
#include "GameModel/CircumstanceTables.hpp"

#include <algorithm>

namespace orbivane {
namespace {

// The system key whose entries are tried after those of the given system.
constexpr std::string_view everywhere = "any";
constexpr std::string_view repeatableDialogs[] = {"1", "2", "31", "32", "33", "42"};

// Every required key must have an equal value. An empty condition never holds, and neither does
// one whose actual value is false, even where false is what it requires.
bool holds(const Record& condition, const Record& circumstances) {
    return !condition.items().empty() &&
           std::ranges::all_of(condition.items(), [&circumstances](const auto& required) {
               const Record& actual = circumstances[required.first];
               return actual.boolean() != false && actual == required.second;
           });
}

// An entry without a count passes as if it had 1, and one used up to 0 is out. Without
// circumstances, or without a "circs" key, nothing more is asked; an empty "circs" list, however,
// matches no circumstances.
bool fits(const Record& entry, const Record& circumstances) {
    if (entry["count"].numberOr(1) <= 0)
        return false;
    if (circumstances.isNull() || !entry.has("circs"))
        return true;
    return std::ranges::any_of(entry["circs"].elements(), [&](const Record& condition) {
        return holds(condition, circumstances);
    });
}

// An entry without results gives no answer. The parameters of several results are merged in order
// into one map, and `count` stays empty when the entry has none.
std::optional<MatchedCircumstance> answerOf(const Record& entry, const EntryKeys& keys) {
    if (entry["results"].elements().empty())
        return std::nullopt;
    MatchedCircumstance answer{.eventParams = Record::map(),
                               .initParams = InitParams{.circsEventsKey = keys.id,
                                                        .fromType = keys.t,
                                                        .planetSystemKey = keys.planetSystemKey,
                                                        .count = entry["count"].integer(),
                                                        .circs = entry["circs"]}};
    for (const Record& result : entry["results"].elements())
        answer.eventParams.merge(result["eventParams"]);
    return answer;
}

bool isRepeatableDialog(const Record& entry) {
    // Only the first result decides; an entry without a dialog id gives "", which is not in the
    // list.
    const std::string dialogId = entry["results"].at(0)["eventParams"]["dialogId"].textOr("");
    return std::ranges::find(repeatableDialogs, dialogId) != std::end(repeatableDialogs);
}

/// Whether the record is a map whose values, `depth` levels further down, all pass the test.
bool isNestedMap(const Record& record, int depth, bool (*isSoundLeaf)(const Record&)) {
    return record.isMap() && std::ranges::all_of(record.items(), [=](const auto& item) {
               return depth == 0 ? isSoundLeaf(item.second)
                                 : isNestedMap(item.second, depth - 1, isSoundLeaf);
           });
}

// Both fields may be missing, but one that is present must have the right type, since the searches
// read it without asking again.
bool isSoundUserEntry(const Record& entry) {
    return entry.isMap() && (!entry.has("count") || entry["count"].isNumber()) &&
           (!entry.has("circs") || entry["circs"].isList());
}

} // namespace

// Missing texts become empty ones, so only a record that is no map is turned down.
std::optional<InitParams> InitParams::fromRecord(const Record& record) {
    if (!record.isMap())
        return std::nullopt;
    return InitParams{.circsEventsKey = record["circsEventsKey"].textOr(""),
                      .fromType = record["fromType"].textOr(""),
                      .planetSystemKey = record["planetSystemKey"].textOr(""),
                      .count = record["count"].integer(),
                      .circs = record["circs"]};
}

Record InitParams::toRecord() const {
    return Record::map({{"circsEventsKey", circsEventsKey},
                        {"fromType", fromType},
                        {"planetSystemKey", planetSystemKey},
                        {"count", count},
                        {"circs", circs}});
}

Record MatchedCircumstance::eventData() const {
    Record data = eventParams;
    if (initParams)
        data.set("initParams", initParams->toRecord());
    return data;
}

// The init parameters appear twice, inside `params` and beside it, both taken from the same event
// data.
Record MatchedCircumstance::wrappedAs(std::string_view type) const {
    const Record params = eventData();
    return Record::map({{"t", type}, {"params", params}, {"initParams", params["initParams"]}});
}

// `_systems` is read with the member `_galaxyId`, because the argument has been moved from by
// then; the class must therefore declare `_galaxyId` first.
CircumstanceTables::CircumstanceTables(std::string galaxyId, const Record& shipped,
                                       Record userCircsData)
    : _galaxyId(std::move(galaxyId)), _systems(shipped["galaxy"][_galaxyId]["planetSystems"]),
      _userCircsData(std::move(userCircsData)) {
    // Gives the user data its map of systems, so that a new game has the same shape as a saved
    // one.
    if (userSystems().isNull())
        _userCircsData.edit("galaxy").edit(_galaxyId).set("planetSystems", Record::map());
    // The loops read the user data while `layOver` writes only to `_systems`, so what they walk
    // does not change.
    for (const auto& [systemKey, types] : userSystems().items())
        for (const auto& [type, entries] : types.items())
            for (const auto& [id, fields] : entries.items())
                layOver({type, systemKey, id}, fields);
}

// Checks each level on the way down: galaxy, then "planetSystems", then system, type and entry id.
// A save without a "galaxy" map fails.
bool CircumstanceTables::isSoundUserData(const Record& save) {
    return isNestedMap(save["galaxy"], 0, [](const Record& galaxy) {
        return isNestedMap(galaxy["planetSystems"], 2, isSoundUserEntry);
    });
}

std::optional<MatchedCircumstance>
CircumstanceTables::findCircsEvent(std::string_view type, const Record& circumstances,
                                   const std::optional<std::string>& planetSystemId) const {
    // The given system goes before "any", so its own entries win over the general ones.
    for (const std::string& systemKey : {planetSystemId.value_or(""), std::string(everywhere)}) {
        const Record& entries = _systems[systemKey][type];
        // Numeric order puts "2" before "10", where text order would not. The first entry that
        // fits ends the search, even if it has no results.
        for (const std::string& id : entries.keysInNumericOrder())
            if (fits(entries[id], circumstances))
                return answerOf(entries[id], {std::string(type), systemKey, id});
    }
    return std::nullopt;
}

// Finds an entry by the "eventKey" of one of its conditions, without regard to its count or to
// circumstances. The answer carries `fromType` as its type, which may differ from the type
// searched.
std::optional<MatchedCircumstance>
CircumstanceTables::getEventByParams(const NamedEntry& name) const {
    const Record& entries = _systems[name.planetSystemId][name.eventType];
    for (const std::string& id : entries.keysInNumericOrder())
        for (const Record& condition : entries[id]["circs"].elements())
            if (condition["eventKey"].text() == name.eventKey)
                return answerOf(entries[id], {name.fromType, name.planetSystemId, id});
    return std::nullopt;
}

void CircumstanceTables::change(const EntryKeys& keys, const Record& fields) {
    Record& systems = _userCircsData.edit("galaxy").edit(_galaxyId).edit("planetSystems");
    Record& entry = systems.edit(keys.planetSystemKey).edit(keys.t).edit(keys.id);
    // Merged, so that a use consumed later keeps conditions that were rewritten before, after a
    // restart as much as now.
    entry = Record::map().merge(entry).merge(fields);
    layOver(keys, fields);
}

// Gives used battles and repeatable dialogs of one system a single use again, and returns for each
// such dialog the first condition that names a planet. A system without user changes yields
// nothing.
std::vector<Record> CircumstanceTables::rearm(const std::string& planetSystemId) {
    // Held by value, because `change` edits the user data while the loop walks it. The copy of
    // `_systems` below has the same reason.
    const Record used = userSystems()[planetSystemId];
    if (used.isNull())
        return {};
    const Record oneUse = Record::map({{"count", 1}});
    // Only battles whose count was changed are reset; one whose conditions alone were rewritten is
    // left as it is.
    for (const auto& [id, fields] : used["battle"].items())
        if (fields.has("count"))
            change({"battle", planetSystemId, id}, oneUse);

    std::vector<Record> places;
    const Record types = _systems[planetSystemId];
    for (const auto& [type, entries] : types.items()) {
        for (const std::string& id : entries.keysInNumericOrder()) {
            const Record& entry = entries[id];
            if (type == "battle" || !isRepeatableDialog(entry))
                continue;
            // The count is restored only if the user data knows the entry, but its place is
            // reported either way.
            if (used[type].has(id) && entry.has("count"))
                change({type, planetSystemId, id}, oneUse);
            const auto& conditions = entry["circs"].elements();
            const auto place = std::ranges::find_if(
                conditions, [](const Record& condition) { return condition.has("planetId"); });
            if (place != conditions.end())
                places.push_back(*place);
        }
    }
    return places;
}

const Record& CircumstanceTables::userSystems() const {
    return _userCircsData["galaxy"][_galaxyId]["planetSystems"];
}

// Changes only entries that the shipped tables have. A saved id that they no longer hold stays in
// the user data without becoming an entry here.
void CircumstanceTables::layOver(const EntryKeys& keys, const Record& fields) {
    if (_systems[keys.planetSystemKey][keys.t].has(keys.id))
        _systems.edit(keys.planetSystemKey).edit(keys.t).edit(keys.id).merge(fields);
}

} // namespace orbivane
