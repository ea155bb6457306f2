/*
 * Answers questions about vocabulary words from constant tables, since a type itself holds just
 * its category and its name. `placeIn` does the lookups for medals, mission order, percent signs
 * and the resource panel, so both membership and position in those arrays carry meaning. Names go
 * the other way, from text to type: `feature` calls `find`, which scans the list that `typesOf`
 * picks. A miss raises no error; it yields no type, an empty span or optional, or 0.
 */
#include "BusinessLayer/ResourceTypes.hpp"

#include "Utils/Locales.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace orbivane {

namespace {

namespace ranks = ResourceTypes::ranks;

// The name comes from the first type, so the span must not be empty and its types must share one
// category.
struct Category {
    std::span<const ResourceType> types;

    std::string_view name() const { return types.front().parentType(); }
};

// `find` sees just the categories listed here. Types with an empty category, such as `weapon`, are
// in none of them.
constexpr Category categories[] = {
    {ResourceTypes::ship::types},       {ResourceTypes::stock::types},
    {ResourceTypes::apartments::types}, {ResourceTypes::units::types},
    {ResourceTypes::ore::types},        {ResourceTypes::features::types},
    {ResourceTypes::missions::types},   {ResourceTypes::characters::types},
    {ResourceTypes::ranks::types},      {ResourceTypes::elements::types},
    {ResourceTypes::planet::types},     {ResourceTypes::transitions::types},
};

constexpr ResourceType mainResources[] = {features::energy, features::food, features::metals,
                                          features::minerals};

/// Chances, whose numbers are followed by a percent sign.
constexpr ResourceType percentages[] = {features::accuracy, features::crash, features::crashShip,
                                        features::freeze, features::landing};

/// The medals that each rank takes, in the order of the ranks.
constexpr int rankThresholds[] = {0, 10, 25, 45, 70, 100, 135, 175};
// `medals` indexes the thresholds with a place in `ranks::types`, so equal lengths keep it in
// bounds. The matching order is not checked.
static_assert(std::size(rankThresholds) == std::size(ranks::types));

/// The missions page: travel, battle, mining, workshop, trade, economy and, last, the losses.
constexpr ResourceType missionOrder[] = {
    missions::visitPlanetSystems,
    missions::visitPlanets,
    missions::doneLanded,
    missions::finishedQuests,
    missions::raidTime,
    missions::winBattles,
    missions::killingEnemies,
    missions::killingEnemiesCap,
    missions::sendDamage,
    missions::battleMollyShoot,
    missions::killingGrays,
    missions::killingGraysRobots,
    missions::killingTurels,
    missions::killingHoduns,
    missions::killingIgluns,
    missions::killingPolzuns,
    missions::killingMountains,
    missions::finishRunnerHole,
    missions::collectContainers,
    missions::usedConverter,
    missions::doneUpdates,
    missions::doneDemont,
    missions::getComponents,
    missions::usedImplants,
    missions::repairedUnits,
    missions::healLife,
    missions::doneForces,
    missions::buyItems,
    missions::soldSpaceShop,
    missions::openMails,
    missions::productEnergy,
    missions::productFoods,
    missions::productMetals,
    missions::productMinerals,
    missions::usedEnergy,
    missions::usedFoods,
    missions::usedMetals,
    missions::usedMinerals,
    missions::getDamage,
    missions::diedBolids,
    missions::diedUnits,
    missions::diedShahid,
    missions::diedCap,
};
// Compares lengths alone: a new mission must be added to both arrays, or this stops the build.
static_assert(std::size(missionOrder) == std::size(missions::types));

// The zero-based position, by category and name together: `units::flora` is not found among the
// `ore` types.
std::optional<int> placeIn(std::span<const ResourceType> types, ResourceType type) {
    const auto found = std::find(types.begin(), types.end(), type);
    return found == types.end() ? std::nullopt : std::optional(int(found - types.begin()));
}

// `features::crash` with "price" gives the icon "price-crash" and the postfix "%"; a type of
// another category gets no record.
std::optional<DisplayRecord> featureDisplay(ResourceType type, std::string_view iconFamily) {
    if (type.parentType() != "features")
        return {};
    return DisplayRecord{.icon = fmt::format("{}-{}", iconFamily, type.name()),
                         .postFix = placeIn(percentages, type) ? "%" : ""};
}

} // namespace

std::string DisplayRecord::iconPath() const {
    return "GameResources/interface/" + icon + "@2x.png";
}

std::string ResourceType::title() const {
    return *this ? LOC(fmt::format("{}.{}", _parentType, _name)) : std::string();
}

std::optional<DisplayRecord> ResourceType::infoView() const {
    return featureDisplay(*this, "info");
}

std::optional<DisplayRecord> ResourceType::priceView() const {
    return featureDisplay(*this, "price");
}

std::optional<DisplayRecord> ResourceType::converterView() const {
    return infoView();
}

std::optional<DisplayRecord> ResourceType::resourcePanelView() const {
    return placeIn(mainResources, *this) ? featureDisplay(*this, "resourcePanel") : std::nullopt;
}

bool ResourceType::onlyPositive() const {
    return *this == features::life || *this == features::armor;
}

// `bosun` has place 2 and so takes 25 medals. 0 stands both for `recruit` and for a type that is
// no rank.
int ResourceType::medals() const {
    const auto place = placeIn(ranks::types, *this);
    return place ? rankThresholds[*place] : 0;
}

// Counts from 1, so that 0 is left for types that are no mission: `visitPlanets`, at place 1,
// answers 2.
int ResourceType::sortIndex() const {
    return placeIn(missionOrder, *this).value_or(-1) + 1;
}

std::span<const ResourceType> ResourceTypes::typesOf(std::string_view category) {
    for (const Category& candidate : categories) {
        if (candidate.name() == category)
            return candidate.types;
    }
    return {};
}

// The category is needed because names repeat across categories, as "partners" does in `stock` and
// `apartments`. An unknown category gives an empty span, so the loop is skipped.
ResourceType ResourceTypes::find(std::string_view category, std::string_view name) {
    for (ResourceType type : typesOf(category)) {
        if (type.name() == name)
            return type;
    }
    return {};
}

ResourceType ResourceTypes::feature(std::string_view name) {
    return find("features", name);
}

} // namespace orbivane
