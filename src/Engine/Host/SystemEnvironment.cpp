/*
 * Collects what the engine needs to know of the computer it runs on, and shows a message box
 * through the system. An unknown platform or language falls back to a default, while a missing
 * resource folder or place for saves throws, so systemEnvironment returns a complete environment
 * or none.
 */
#include "Engine/Host/SystemEnvironment.hpp"
#include "Engine/Host/TiedProcess.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

// Memory that SDL hands over must go back through SDL_free, which each owner passes in as its
// deleter.
template <typename T>
using SdlBuffer = std::unique_ptr<T, decltype(&SDL_free)>;

std::string platformName() {
    constexpr std::pair<std::string_view, const char*> names[] = {
        {"Windows", "win32"}, {"Mac OS X", "macos"}, {"Android", "android"}, {"iOS", "ios"}};
    for (const auto& [reported, name] : names)
        if (reported == SDL_GetPlatform())
            return name;
    // Any system not in the table counts as Linux too, and hasLinkHandler then searches PATH on
    // it.
    return "linux";
}

std::string userLanguage() {
    const SdlBuffer<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so testing the first entry also
    // covers an empty list. The country is dropped: pt_BR gives "pt".
    return locales && locales->language ? locales->language : "en";
}

/// Beside the program in a package, and beside its folder in a build tree.
std::string resourceDirectory() {
    const std::filesystem::path program = programDirectory();
    std::error_code ignored;
    // For a program in /game/bin this tries /game/bin/resources, then /game/resources. With the
    // error code, a folder that cannot be examined counts as absent instead of throwing.
    for (const auto& folder : {program, program.parent_path()})
        if (std::filesystem::is_directory(folder / "resources", ignored))
            return (folder / "resources").string();
    throw std::runtime_error("The folder \"resources\" is missing beside " + program.string() +
                             ".");
}

std::string documentsDirectory(const std::string& applicationName) {
    // SDL creates this folder if it does not exist yet.
    const SdlBuffer<char> path(SDL_GetPrefPath("", applicationName.c_str()), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("There is no place for saves: ") + SDL_GetError());
    return path.get();
}

/// On Linux the system hands links to `xdg-open`, and SDL reports a link as opened once it has
/// started handing it on, even where no such program exists. So its absence is looked for first.
bool hasLinkHandler() {
    if (platformName() != "linux")
        return true;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    std::error_code ignored;
    while (!rest.empty()) {
        // Without a further colon, find gives npos, and the clamp makes the rest of the text the
        // last entry.
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::filesystem::path handler =
            std::filesystem::path(rest.substr(0, colon)) / "xdg-open";
        // An empty entry in PATH would leave a bare "xdg-open", looked up in the working
        // directory, so it is skipped.
        if (!handler.parent_path().empty() && std::filesystem::is_regular_file(handler, ignored))
            return true;
        // Clamped because remove_prefix must not pass the end: "/usr/bin:/bin" loses 9 characters,
        // then "/bin" loses 4 rather than 5, which ends the loop.
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return false;
}

bool openLink(const std::string& url) {
    return hasLinkHandler() && SDL_OpenURL(url.c_str()) == 0;
}

} // namespace

Environment systemEnvironment(const std::string& applicationName) {
    const auto clock = std::make_shared<SystemClock>();
    // The fields are evaluated in this order, so a missing resource folder throws before a folder
    // for saves is created.
    return {.clock = clock,
            .seed = static_cast<std::uint64_t>(clock->now()),
            .platform = platformName(),
            .language = userLanguage(),
            .resourceDirectory = resourceDirectory(),
            .documentsDirectory = documentsDirectory(applicationName),
            .audible = true,
            .openLink = openLink};
}

bool showSystemMessage(const std::string& title, const std::string& text,
                       const std::string& button) {
    // The system's window may be a process of its own, which must end with the game.
    return runInTiedProcess([&] {
               // Return and Escape both press the one button, so which button was pressed need not
               // be reported.
               const SDL_MessageBoxButtonData only = {.flags =
                                                          SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                                          SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                                      .buttonid = 0,
                                                      .text = button.c_str()};
               const SDL_MessageBoxData box = {.flags = SDL_MESSAGEBOX_INFORMATION,
                                               .window = nullptr,
                                               .title = title.c_str(),
                                               .message = text.c_str(),
                                               .numbuttons = 1,
                                               .buttons = &only,
                                               .colorScheme = nullptr};
               int pressed = -1;
               // Zero stands for a box that was shown, and the comparison below turns it into
               // true.
               return SDL_ShowMessageBox(&box, &pressed) == 0 ? 0 : 1;
           }) == 0;
}

} // namespace engine
