/// The story's answers to what the player does, and the player's own changes to them.
///
/// The tables are keyed by planet system (or "any"), event type and entry. An entry lists
/// alternative conditions, the event that follows, and optionally how often it may still answer.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

/// Names one entry of the tables.
struct EntryKeys {
    /// The event type.
    std::string t = {};
    /// A planet system's id, or "any".
    std::string planetSystemKey = {};
    std::string id = {};
};

/// Which entry an event came from, as it stood then. Events keep it under "initParams".
struct InitParams {
    std::string circsEventsKey = {};
    std::string fromType = {};
    std::string planetSystemKey = {};
    /// The uses that were left; none for an entry without limit.
    std::optional<int> count = {};
    /// A copy of the entry's list of conditions.
    Record circs = {};

    static std::optional<InitParams> fromRecord(const Record& record);
    Record toRecord() const;
    EntryKeys keys() const { return {fromType, planetSystemKey, circsEventsKey}; }
};

/// The story's answer to a check.
struct MatchedCircumstance {
    /// The fields of the event to play, merged from all the entry's results.
    Record eventParams = {};
    /// None for an answer that comes from no table.
    std::optional<InitParams> initParams = {};

    /// "quest", "battle" or "saleShop".
    std::string t() const { return eventParams["t"].textOr(""); }
    std::string dialogId() const { return eventParams["dialogId"].textOr(""); }

    /// The data of the event to play as it stands, which suits a dialog.
    Record eventData() const;
    /// The data of an event of the given type that has this answer as its "params", which suits a
    /// battle.
    Record wrappedAs(std::string_view type) const;
};

/// Asks for an entry by the name that one of its conditions carries.
struct NamedEntry {
    std::string planetSystemId = {};
    std::string eventType = {};
    std::string eventKey = {};
    std::string fromType = "quest";
};

class CircumstanceTables {
public:
    /// Lays the player's saved changes, if any, over the shipped tables of one galaxy.
    CircumstanceTables(std::string galaxyId, const Record& shipped, Record userCircsData);

    /// Whether a save has the shape of `userCircsData`.
    static bool isSoundUserData(const Record& save);
    const Record& userCircsData() const { return _userCircsData; }

    /// The first usable entry that fits, under the planet system and then under "any". Without a
    /// map of circumstances, any usable entry fits.
    std::optional<MatchedCircumstance>
    findCircsEvent(std::string_view type, const Record& circumstances,
                   const std::optional<std::string>& planetSystemId) const;

    /// Answers whether the entry is used up or not.
    std::optional<MatchedCircumstance> getEventByParams(const NamedEntry& name) const;

    /// Changes fields of an entry, now and after every restart.
    void change(const EntryKeys& keys, const Record& fields);

    /// Gives the used battles and the repeatable dialogs of a planet system one more use, and
    /// answers the conditions that name the places of those dialogs.
    std::vector<Record> rearm(const std::string& planetSystemId);

private:
    const Record& userSystems() const;
    void layOver(const EntryKeys& keys, const Record& fields);

    std::string _galaxyId;
    Record _systems;
    Record _userCircsData;
};

} // namespace orbivane
