/// The definition of a unit. A person's also holds the traits and the missions.
#pragma once

#include "BusinessLayer/BaseObjects/BaseObject.hpp"
#include "BusinessLayer/BaseObjects/BaseUnits/UnitKind.hpp"

namespace orbivane {

class BaseUnit : public BaseObject {
public:
    BaseUnit(const DefinitionData& data, const UnitKind& kind);

    const UnitKind& kind() const { return _kind; }
    /// The types of square that the unit may walk on besides open ground.
    const std::vector<int>& tiles() const { return _tiles; }
    const engine::Record& behavior() const { return _behavior; }
    /// Scales what the ship's repair gives back in battle.
    std::optional<double> generation() const { return _generation; }

    std::vector<ResourceType> infoOptions() const;

private:
    void addPersonOptions(const engine::Record& missionEntries);

    const UnitKind& _kind;
    std::vector<int> _tiles;
    engine::Record _behavior;
    std::optional<double> _generation;
};

} // namespace orbivane
