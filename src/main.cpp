#include "Application.hpp"
#include "Engine/Host/SystemEnvironment.hpp"
#include "Engine/Host/WindowHost.hpp"
#include "config.hpp"

#include <cstdio>
#include <cstdlib>

int main() {
    using orbivane::config::applicationName;
    try {
        orbivane::Application application(engine::systemEnvironment(applicationName));
        // For measuring how soon the game shows itself.
        const char* frameLog = std::getenv("ORBIVANE_FRAME_LOG");
        engine::WindowHost window(application.engine(), {.title = applicationName,
                                                         .icon = "GameResources/icon.png",
                                                         .frameLog = frameLog ? frameLog : ""});
        window.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", applicationName, error.what());
        return EXIT_FAILURE;
    }
}
