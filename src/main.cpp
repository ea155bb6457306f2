#include "Application.hpp"
#include "Engine/Host/SystemEnvironment.hpp"
#include "Engine/Host/WindowHost.hpp"
#include "config.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

/// Tells the player, and ends.
int refuseSecondCopy(const engine::Environment& system, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", orbivane::config::applicationName, why.c_str());
    engine::showSystemMessage(orbivane::config::applicationName,
                              orbivane::alreadyRunningText(system));
    return EXIT_FAILURE;
}

} // namespace

int main() {
    using orbivane::config::applicationName;
    try {
        engine::Environment system = engine::systemEnvironment(applicationName);
        const engine::Environment forMessages{.language = system.language,
                                              .resourceDirectory = system.resourceDirectory};
        try {
            orbivane::Application application(std::move(system));
            // For measuring how soon the game shows itself.
            const char* frameLog = std::getenv("ORBIVANE_FRAME_LOG");
            engine::WindowHost window(application.engine(), {.title = applicationName,
                                                             .icon = "GameResources/icon.png",
                                                             .frameLog = frameLog ? frameLog : ""});
            window.run();
        } catch (const engine::AlreadyRunning& refusal) {
            return refuseSecondCopy(forMessages, refusal.what());
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", applicationName, error.what());
        return EXIT_FAILURE;
    }
}
