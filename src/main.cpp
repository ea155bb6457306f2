/*
 * Builds the application on the system's environment, runs it in a window and turns failures into
 * an exit code. Two refusals, a game already running and documents out of reach, are also shown to
 * the player; other exceptions only go to the error stream.
 */
#include "Application.hpp"
#include "Engine/Host/SystemEnvironment.hpp"
#include "Engine/Host/WindowHost.hpp"
#include "config.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

/// Tells the player why the game cannot start on its documents, and ends.
int refuseToStart(const engine::Environment& system, const std::string& why,
                  const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", orbivane::config::applicationName, why.c_str());
    engine::showSystemMessage(orbivane::config::applicationName, message,
                              orbivane::quitText(system));
    return EXIT_FAILURE;
}

} // namespace

int main() {
    using orbivane::config::applicationName;
    try {
        engine::Environment system = engine::systemEnvironment(applicationName);
        // Copied before `system` is moved into the application, because the handlers below still
        // need the language and the resources for their messages.
        const engine::Environment forMessages{.language = system.language,
                                              .resourceDirectory = system.resourceDirectory};
        try {
            orbivane::Application application(std::move(system));
            // For measuring how soon the game shows itself.
            const char* frameLog = std::getenv("ORBIVANE_FRAME_LOG");
            // Declared after the application, whose engine it uses, so it is destroyed first.
            engine::WindowHost window(application.engine(), {.title = applicationName,
                                                             .icon = "GameResources/icon.png",
                                                             .frameLog = frameLog ? frameLog : ""});
            window.run();
        } catch (const engine::AlreadyRunning& refusal) {
            return refuseToStart(forMessages, refusal.what(),
                                 orbivane::alreadyRunningText(forMessages));
        } catch (const engine::UnreachableDocuments& refusal) {
            return refuseToStart(forMessages, refusal.what(),
                                 orbivane::unreachableSavesText(forMessages, refusal.folder()));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Also reached when the environment itself cannot be made, or when showing a refusal
        // throws.
        std::fprintf(stderr, "%s: %s\n", applicationName, error.what());
        return EXIT_FAILURE;
    }
}
