/// A kind of planet: the pictures of its sphere, its surface and its battles, and its ore.
#pragma once

#include "BusinessLayer/BaseObjects/Appearance.hpp"
#include "BusinessLayer/ResourceTypes.hpp"

namespace orbivane {

/// Numbers by kind of ore and type id of the piece: percentages, or amounts in a hole.
using OreAmounts = std::map<ResourceType, std::map<std::string, double>>;

OreAmounts oreFromRecord(const engine::Record& record);

/// The parameters of the effect that draws a planet. A spin of 0.5 stands still.
struct PlanetVisuals {
    float cloudDensity = 0;
    float shine = 0;
    /// 0 from the left, 0.5 from the front, 1 from the right.
    float lightDirection = 0;
    float planetSpin = 0;
    float cloudSpin = 0;
    float cloudHeight = 0;
    float cloudOpacity = 0;

    std::array<float, 7> asList() const {
        return {cloudDensity, shine,       lightDirection, planetSpin,
                cloudSpin,    cloudHeight, cloudOpacity};
    }
};

/// Whether a view is one of the two built things, which do not spin and need no landing site.
bool isStationView(std::string_view view);

class PlanetType {
public:
    PlanetType(std::string id, const engine::Record& data);

    const std::string& id() const { return _id; }

    bool hasOre() const { return _oreData.has_value(); }
    /// The share of each piece in a hole's ore, in percent.
    OreAmounts oreData() const { return _oreData.value_or(OreAmounts()); }

    bool hasClouds() const { return _cloudColor.has_value(); }
    const std::optional<ColorFractions>& cloudColors() const { return _cloudColor; }
    /// Draws a new spin on each call.
    PlanetVisuals visualParams() const;

    // Image files

    std::string battleBg() const { return image("battle-bg", ".jpg"); }
    /// For the `imageName` of a type of square.
    std::string battleTileBg(std::string_view imageName) const;
    std::string runnerBg() const { return image("runner-bg", ".png"); }
    std::string runnerBg_2() const { return image("runner-bg-2", ".png"); }
    std::string runnerFg() const { return image("runner-fg", ".png"); }
    std::string runnerGroundBg() const { return image("runner-ground", ".png"); }
    std::string runnerSkyBg() const { return image("runner-sky", ".jpg"); }
    std::string textureBg() const { return image("texture", ".jpg"); }
    std::string textureBg_mini() const { return image("texture_mini", ".jpg"); }

private:
    std::string image(const std::string& key, const char* extension) const;
    float drawSpin() const;

    std::string _id;
    /// For each borrowed image, the type that lends it.
    std::map<std::string, std::string> _files;
    std::optional<OreAmounts> _oreData;
    std::optional<ColorFractions> _cloudColor;
    float _cloudsHeight;
    float _cloudsAlpha;
};

} // namespace orbivane
