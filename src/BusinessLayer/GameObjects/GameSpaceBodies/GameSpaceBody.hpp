/// The places of the map, and what the player has done there: visits, research and mining.
#pragma once

#include "BusinessLayer/BaseObjects/BaseSpaceBodies/BaseSpaceBody.hpp"
#include "BusinessLayer/BaseObjects/BaseSpaceBodies/PlanetType.hpp"
#include "BusinessLayer/GameObjects/GameObject.hpp"

namespace orbivane {

/// Its names and descriptions are templates, whose placeholders the space map fills in.
class GameSpaceBody : public GameObject {
public:
    const BodyTitles& titleData() const;
    /// The origin, and the usual diameter, for a body without a position.
    Coordinates coordinates() const { return viewParams().position.value_or(Coordinates()); }
    /// The keys of the space position that a trip to this body sets; "-1" clears one.
    virtual engine::Record idData() const = 0;

    /// The id, for a body without a name.
    std::string name() const override;
    std::string description() const override { return titleData().text; }

protected:
    GameSpaceBody(const DefinitionData& data, const engine::Record& currentParams,
                  std::initializer_list<ResourceType> counters);
};

/// One body for each entry of a map, in the state of the saved record under the same id.
template <typename Body, typename... Extras>
ById<Body> buildBodies(const engine::Record& entries, const engine::Record& saved,
                       const engine::Record& updates, const Extras&... extras) {
    ById<Body> bodies;
    for (const auto& [id, entry] : entries.items()) {
        const DefinitionData data{id, "", idFromRecord(saved[id]["uniqId"]), entry, updates};
        bodies[id] = std::make_shared<Body>(data, saved[id]["params"], extras...);
    }
    return bodies;
}

class GameSpaceBodyPlanetSystem : public GameSpaceBody {
public:
    GameSpaceBodyPlanetSystem(const DefinitionData& data, const engine::Record& currentParams);

    /// One entry for each sun.
    const std::vector<SunColors>& colors() const { return viewParams().colors; }
    engine::Record idData() const override;

    /// The first visit counts for a mission and costs food; later ones renew the battles.
    bool incCurrentValueForOption(double delta, ResourceType type) override;

private:
    void renewBattleSites();
};

/// A place to land. It is open while its `researched` is 0.
class GameSpaceBodySite : public GameSpaceBody {
public:
    engine::Record idData() const override;
    /// As if the player had never been here; mined ore stays mined.
    void resetProgress();

protected:
    using GameSpaceBody::GameSpaceBody;
};

class GameSpaceBodyPlanetPomp : public GameSpaceBodySite {
public:
    GameSpaceBodyPlanetPomp(const DefinitionData& data, const engine::Record& currentParams);
};

/// A site that can be probed with a bolide and may hold ore.
class GameSpaceBodyPlanetHole : public GameSpaceBodySite {
public:
    GameSpaceBodyPlanetHole(const DefinitionData& data, const engine::Record& currentParams,
                            const OreAmounts& fullOre);

    bool hasBolide() const { return currentValue(features::hasBolide) >= 1; }

    /// The ore left; empty for a hole that never had any.
    const OreAmounts& currentResourceOptions() const { return _currentResourceOptions; }
    /// Takes out one piece, as far as there is any.
    void takeOre(ResourceType kind, const std::string& typeId);
    void updateResourcesToDefault() { _currentResourceOptions = _fullOre; }
    /// The ore left in percent, from 1 to 100.
    int resourceFullness() const;

    engine::Record dataForSave() const override;

private:
    OreAmounts _fullOre;
    OreAmounts _currentResourceOptions;
};

/// Has holes, or pomps, or no sites at all.
class GameSpaceBodyPlanet : public GameSpaceBody {
public:
    /// `holeOre` is what each of its holes starts with.
    GameSpaceBodyPlanet(const DefinitionData& data, const engine::Record& currentParams,
                        const OreAmounts& holeOre);

    const ById<GameSpaceBodyPlanetHole>& holes() const { return _holes; }
    const ById<GameSpaceBodyPlanetPomp>& pomps() const { return _pomps; }
    /// Whether the planet has that kind of list, even an empty one.
    bool hasHoles() const { return _siteKind == ResourceTypes::planet::holes; }
    bool hasPomps() const { return _siteKind == ResourceTypes::planet::pomps; }
    // By id; null when there is none.
    std::shared_ptr<GameSpaceBodyPlanetHole> hole(const std::string& id) const;
    std::shared_ptr<GameSpaceBodyPlanetPomp> pomp(const std::string& id) const;
    std::shared_ptr<GameSpaceBodySite> site(const std::string& id) const;
    bool isLandingAvaliablel() const;

    engine::Record idData() const override;
    std::string description() const override { return titleData().system; }
    std::string descriptionOrbit() const { return titleData().orbit; }

    /// A first visit counts for a mission.
    bool incCurrentValueForOption(double delta, ResourceType type) override;
    engine::Record dataForSave() const override;

private:
    ResourceType _siteKind;
    ById<GameSpaceBodyPlanetHole> _holes;
    ById<GameSpaceBodyPlanetPomp> _pomps;
};

} // namespace orbivane
