/// Describes the skeletal animation of an object; the toolkit builds and plays it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbivane {

/// Which speeds a figure plays its animations at.
enum class RigPace { plain, unit, polzun, element, ship };

struct RigData {
    /// The folder of the rig's files, ending in a slash.
    std::string fileName = {};
    std::string atlasFile = "ani@2x.atlas";
    std::string jsonFile = "ani.json";
    /// "3.8" for the newer skeleton format, else empty.
    std::string rigVersion = {};
    float jsonScale = 1;
    std::string skin = {};
    /// The speed until an animation sets its own.
    float timeScale = 0.7f;
    /// All but plain rigs fall back to a looping idle when they lack an animation.
    RigPace pace = RigPace::plain;

    // For the screens that show the rig.
    float rigInfoViewScale = 1;
    float rigBattleScale = 1;
    /// The name of a colour of `pColor`, or empty.
    std::string weaponColor = {};

    /// The speed to play an animation at; none for a plain rig, which keeps its speed.
    /// A creature's idle speed is drawn anew on each call.
    std::optional<float> timeScaleFor(std::string_view animation) const;
};

inline constexpr const char* newerRigVersion = "3.8";

/// A speed from 0.2 up to 0.9, so that figures side by side do not breathe in step.
float rigRandomIdleTime();

/// The animations of units; elements have `idle` and `death`.
namespace unitAnimations {
inline constexpr const char* idle = "idle";
inline constexpr const char* walk = "walk";
inline constexpr const char* walk2 = "walk2";
inline constexpr const char* death = "death";
inline constexpr const char* damage = "damage";
inline constexpr const char* attack1 = "attack1";
inline constexpr const char* attack2 = "attack2";
inline constexpr const char* defense = "defence";
inline constexpr const char* repair = "repair";
inline constexpr const char* heal = "heal";
inline constexpr const char* invisible = "invisible";
inline constexpr const char* scan = "scan";
inline constexpr const char* claw = "claw";
} // namespace unitAnimations

namespace shipAnimations {
inline constexpr const char* flight_left = "flight_left";
inline constexpr const char* flight_right = "flight_right";
inline constexpr const char* flight = "flight_straight";
inline constexpr const char* idle = "idle";
inline constexpr const char* landing_gear_off = "landing_gear_off";
inline constexpr const char* landing_gear_on = "landing_gear_on";
inline constexpr const char* tap_angar = "tap_angar";
inline constexpr const char* tap_engine = "tap_engine";
inline constexpr const char* tap_generator = "tap_generator";
inline constexpr const char* tap_converter = "tap_konverter";
inline constexpr const char* tap_stock = "tap_storage";
inline constexpr const char* tap_windows = "tap_windows";
inline constexpr const char* tap_bolids = "top_bolids";
} // namespace shipAnimations

} // namespace orbivane
