/// The `viewParams` and `soundParams` of a data file's entry.
#pragma once

#include "BusinessLayer/RigData.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Record;
}

namespace orbivane {

/// A body's place on its map, and its diameter there.
struct Coordinates {
    float x = 0;
    float y = 0;
    float d = 100;
};

/// Red, green and blue, each from 0 to 1.
using ColorFractions = std::array<float, 3>;

/// From a list of three numbers that run from 0 to `full`.
ColorFractions colorFromRecord(const engine::Record& channels, float full = 1);

struct SunColors {
    ColorFractions main = {};
    ColorFractions secondary = {};
};

/// Texts are empty where the data gives none.
struct ViewParams {
    /// The folder of the object's art, when it is not named after the id.
    std::string file = {};

    // Rigs
    /// The data's scales, skin and weapon colour; each kind of object adds its files.
    RigData rigSettings = {};
    std::vector<std::string> rigSlotFirePointNames = {"firepoint"};
    /// Attack animations by the number of the weapon, from 2.
    std::map<int, std::string> rigSlotAttackNames = {};
    /// Whether an element has a rig rather than a still picture.
    bool rig = false;

    // Weapons: the text key and the icon of the button.
    std::string title = {};
    std::string image = {};

    // Ore: a still picture, or a creature that may fly and has a standing animation.
    bool avatar = false;
    bool fly = false;
    std::string animation = {};

    // Space bodies
    std::optional<Coordinates> position = {};
    /// The id of a planet's type.
    std::string view = {};
    int positionIndex = 0;
    std::vector<SunColors> colors = {};

    static ViewParams fromRecord(const engine::Record& record);
};

/// Names of battle sounds; empty where the data gives none.
struct SoundParams {
    std::string walk = {};
    std::string damage = {};
    std::string death = {};
    std::string attackHit = {};
    std::string attackMissed = {};

    static SoundParams fromRecord(const engine::Record& record);
};

} // namespace orbivane
