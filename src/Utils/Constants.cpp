/*
 * Tells which platform the game runs on, turns colour names into colours and picks the addresses
 * to send a player to. The platform tests compare the name that the running engine reports, and
 * storePage() builds on them. The addresses themselves come from the build settings.
 */
#include "Utils/Constants.hpp"

#include "BuildSettings.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {
namespace {

const std::string& platform() {
    return engine::Runtime::current().platform();
}

// findColor() knows just the names listed here, so a new pColor constant needs its own entry
// before data can name it.
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"main", pColor::main},           {"shadow", pColor::shadow},     {"fade", pColor::fade},
    {"darkbrown", pColor::darkbrown}, {"wcaption", pColor::wcaption}, {"black", pColor::black},
    {"gray", pColor::gray},           {"white", pColor::white},       {"green", pColor::green},
    {"darkgreen", pColor::darkgreen}, {"red", pColor::red},           {"yellow", pColor::yellow},
    {"blue", pColor::blue},           {"bred", pColor::bred},         {"bgreen", pColor::bgreen},
    {"bnormal", pColor::bnormal},     {"bblack", pColor::bblack},     {"bselect", pColor::bselect},
};

} // namespace

bool platform_iOS() {
    return platform() == "ios";
}

bool platform_android() {
    return platform() == "android";
}

bool platform_desktop() {
    return platform() == "linux" || platform() == "win32" || platform() == "macos";
}

std::optional<Color> findColor(std::string_view name) {
    for (const auto& [colorName, color] : namedColors)
        if (colorName == name)
            return color;
    // The comparison is exact, so a name in another letter case also ends here.
    return std::nullopt;
}

namespace addresses {

std::string supportMail() {
    return settings::supportMail;
}

std::string supportPage() {
    return settings::siteUrl;
}

std::string privacyPolicy() {
    return settings::privacyUrl;
}

std::string storePage() {
    if (platform_android())
        return settings::storeUrlAndroid;
    // A platform that is neither Android nor desktop gets the iOS store, an unrecognised name
    // included.
    return platform_desktop() ? settings::storeUrlDesktop : settings::storeUrlIos;
}

std::string socialPage() {
    return localesLanguage() == "ru" ? settings::socialUrlRussian : settings::socialUrl;
}

} // namespace addresses
} // namespace orbivane
