/*
 * Turns a data record into a kind of planet and answers how it looks. The constructor copies ore,
 * cloud settings and lent image names out of the record. Visual parameters are put together afresh
 * on each call, with a random spin, while image paths are assembled from the planet's id or from
 * that of the type that lends the picture.
 */
#include "BusinessLayer/BaseObjects/BaseSpaceBodies/PlanetType.hpp"

#include "BusinessLayer/ObjectData.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

namespace {

/// The one world that glows by itself.
constexpr std::string_view shiningView = "18";
constexpr float standingStill = 0.5f;
constexpr float lightFromTheLeft = 0.01f;
constexpr float usualCloudDensity = 0.6f;
constexpr double usualCloudParam = 0.5;

} // namespace

OreAmounts oreFromRecord(const Record& record) {
    OreAmounts ore;
    // Goes by the known kinds of ore, so other keys in the record are ignored. An amount that is
    // not a number counts as 0.
    for (ResourceType kind : ResourceTypes::ore::types) {
        for (const auto& [typeId, amount] : record[kind.name()].items())
            ore[kind][typeId] = amount.numberOr(0);
    }
    return ore;
}

bool isStationView(std::string_view view) {
    return view == "12" || view == "24";
}

PlanetType::PlanetType(std::string id, const Record& data)
    : _id(std::move(id)),
      _cloudsHeight(float(data["cloudParams"]["cloudsHeight"].numberOr(usualCloudParam))),
      _cloudsAlpha(float(data["cloudParams"]["cloudsAlpha"].numberOr(usualCloudParam))) {
    for (const auto& [key, lender] : data["files"].items())
        _files[key] = idFromRecord(lender);
    if (data["params"].has("ore"))
        _oreData = oreFromRecord(data["params"]["ore"]);
    // The colour alone decides hasClouds(); a record with only a cloud height or opacity gives a
    // planet without clouds.
    if (data.has("cloudColor"))
        _cloudColor = colorFromRecord(data["cloudColor"]);
}

PlanetVisuals PlanetType::visualParams() const {
    const float spin = drawSpin();
    PlanetVisuals visuals{
        .lightDirection = lightFromTheLeft, .planetSpin = spin, .cloudSpin = spin};
    // Shining comes before clouds, so this world keeps a cloudHeight of 0 even if its data has a
    // cloud colour.
    if (_id == shiningView) {
        visuals.cloudDensity = 1;
        visuals.shine = 1;
        visuals.lightDirection = 0.65f;
        visuals.cloudOpacity = 0.8f;
    } else if (hasClouds()) {
        visuals.cloudDensity = usualCloudDensity;
        visuals.cloudHeight = _cloudsHeight;
        visuals.cloudOpacity = _cloudsAlpha;
    }
    return visuals;
}

float PlanetType::drawSpin() const {
    if (isStationView(_id))
        return standingStill;
    // Even and odd ids fall on opposite sides of the standstill at 0.5: "7" draws from 0.52 to
    // 0.57, "8" from 0.42 to 0.48. An id that is not a number counts as 0 and so as even.
    const bool isEven = roundToInt(engine::parseNumber(_id).value_or(0)) % 2 == 0;
    return float(isEven ? engine::random().uniform(0.42, 0.48)
                        : engine::random().uniform(0.52, 0.57));
}

std::string PlanetType::battleTileBg(std::string_view imageName) const {
    return image("battle-" + std::string(imageName), ".png");
}

std::string PlanetType::image(const std::string& key, const char* extension) const {
    const auto lender = _files.find(key);
    const std::string& prefix = lender == _files.end() ? _id : lender->second;
    return "GameResources/planets/" + prefix + "_" + key + "@2x" + extension;
}

} // namespace orbivane
