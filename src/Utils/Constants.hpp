/// What every screen shares: the screen's measures, the platform, font roles, colours, addresses.
#pragma once

#include "Engine/Display/Color.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orbivane {

// The content area, in points
inline constexpr float screenW = 1334;
inline constexpr float screenH = 750;
inline constexpr float centerX = screenW / 2;
inline constexpr float centerY = screenH / 2;

/// The top left corner of the visible screen: negative where the letterbox adds a margin.
float originX();
float originY();
/// The whole visible screen, margins included.
inline float visibleW() {
    return screenW - 2 * originX();
}
inline float visibleH() {
    return screenH - 2 * originY();
}

// At most one of these holds
bool platform_iOS();
bool platform_android();
bool platform_desktop();

/// The font file of each role.
namespace pFont {
inline constexpr const char* main = "fonts/Play-Regular.ttf";
inline constexpr const char* dialog = main;
inline constexpr const char* panel = "fonts/RobotoCondensed-Bold.ttf";
inline constexpr const char* button = panel;
} // namespace pFont

using engine::Color;

/// From components in whole 255ths.
constexpr Color rgba(int red, int green, int blue, int opacity = 255) {
    constexpr float full = 255;
    return {float(red) / full, float(green) / full, float(blue) / full, float(opacity) / full};
}

namespace pColor {
inline constexpr Color main = rgba(207, 204, 167);
inline constexpr Color shadow = rgba(0, 0, 0, 128);
inline constexpr Color fade = rgba(0, 0, 0, 196);
inline constexpr Color darkbrown = rgba(43, 32, 2);
inline constexpr Color wcaption = rgba(177, 225, 95);
inline constexpr Color black = rgba(0, 0, 0);
inline constexpr Color gray = rgba(128, 128, 128);
inline constexpr Color white = rgba(247, 244, 207);
inline constexpr Color green = rgba(177, 225, 95);
inline constexpr Color darkgreen = rgba(57, 75, 29);
inline constexpr Color red = rgba(255, 64, 32);
inline constexpr Color yellow = rgba(255, 255, 0);

// The squares of the battle board
inline constexpr Color blue = rgba(67, 169, 240);
inline constexpr Color bred = rgba(255, 64, 32, 196);
inline constexpr Color bgreen = rgba(65, 120, 35, 196);
inline constexpr Color bnormal = rgba(0, 0, 0, 64);
inline constexpr Color bblack = rgba(0, 0, 0, 196);
inline constexpr Color bselect = rgba(65, 120, 35, 196);
} // namespace pColor

/// The colour of `pColor` that a data file names.
std::optional<Color> findColor(std::string_view name);

/// The places that the game sends a player to.
namespace addresses {
std::string supportMail();
std::string supportPage();
std::string privacyPolicy();
/// Where the game is rated on this platform.
std::string storePage();
/// The community that speaks the current language.
std::string socialPage();
} // namespace addresses

} // namespace orbivane
