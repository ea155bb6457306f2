#include "Engine/Host/SystemEnvironment.hpp"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

template <typename T>
using SdlBuffer = std::unique_ptr<T, decltype(&SDL_free)>;

std::string platformName() {
    constexpr std::pair<std::string_view, const char*> names[] = {
        {"Windows", "win32"}, {"Mac OS X", "macos"}, {"Android", "android"}, {"iOS", "ios"}};
    for (const auto& [reported, name] : names)
        if (reported == SDL_GetPlatform())
            return name;
    return "linux";
}

std::string userLanguage() {
    const SdlBuffer<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

/// Beside the program in a package, and beside its folder in a build tree.
std::string resourceDirectory() {
    const std::filesystem::path program = programDirectory();
    std::error_code ignored;
    for (const auto& folder : {program, program.parent_path()})
        if (std::filesystem::is_directory(folder / "resources", ignored))
            return (folder / "resources").string();
    throw std::runtime_error("The folder \"resources\" is missing beside " + program.string() +
                             ".");
}

std::string documentsDirectory(const std::string& applicationName) {
    const SdlBuffer<char> path(SDL_GetPrefPath("", applicationName.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("There is no place for saves: ") + SDL_GetError());
    return path.get();
}

} // namespace

Environment systemEnvironment(const std::string& applicationName) {
    const auto clock = std::make_shared<SystemClock>();
    return {.clock = clock,
            .seed = static_cast<std::uint64_t>(clock->now()),
            .platform = platformName(),
            .language = userLanguage(),
            .resourceDirectory = resourceDirectory(),
            .documentsDirectory = documentsDirectory(applicationName),
            .audible = true,
            .openLink = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }};
}

bool showSystemMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

} // namespace engine
