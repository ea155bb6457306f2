/*
 * Reads a unit's definition out of its parameters and works out the rows of its information
 * window. Persons alone get trait and mission options, added at the end of construction. The rows
 * begin as the list of the unit's kind and are then adjusted to what this one unit has.
 */
#include "BusinessLayer/BaseObjects/BaseUnits/BaseUnit.hpp"

#include <algorithm>

namespace orbivane {

using engine::Record;

namespace {
/// The soldier whose window shows his healing in place of his accuracy.
constexpr std::string_view medicId = "3";
} // namespace

// Keeps a reference to the kind, which must therefore outlive the unit.
BaseUnit::BaseUnit(const DefinitionData& data, const UnitKind& kind)
    : BaseObject(data), _kind(kind), _behavior(data.params["behavior"]),
      _generation(data.params["generation"].number()) {
    for (const Record& tile : data.params["tiles"].elements())
        _tiles.push_back(tile.integerOr(0));
    if (kind.unitType == ResourceTypes::apartments::persons)
        addPersonOptions(data.params["missions"]);
}

void BaseUnit::addPersonOptions(const Record& missionEntries) {
    for (ResourceType trait : ResourceTypes::characters::types)
        setOnlyLevel(trait, 0);
    for (ResourceType mission : missions::types) {
        // A mission that the data leaves out gets no levels here, unlike the traits, which are all
        // set to 0.
        if (missionEntries.has(mission.name()))
            setLevels(mission, buildMissionLevels(mission, missionEntries[mission.name()]));
    }
}

std::vector<ResourceType> BaseUnit::infoOptions() const {
    // A copy, because the kind's list is shared by all its units and must stay as it is.
    std::vector<ResourceType> rows(_kind.infoOptions.begin(), _kind.infoOptions.end());
    if (_kind.listsOnlyDefinedHealth) {
        std::erase_if(rows, [this](ResourceType row) {
            return (row == features::armor || row == features::life) && !hasDefaultOption(row);
        });
    }
    if (_kind.unitType == ResourceTypes::stock::soldiers && id() == medicId)
        std::replace(rows.begin(), rows.end(), features::accuracy, features::hill);
    return rows;
}

} // namespace orbivane
