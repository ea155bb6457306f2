/// One running game: the engine, the game model and the screens, from the start to the exit.
#pragma once

#include "Engine/Engine.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/KeptSavesNotice.hpp"
#include "config.hpp"

namespace orbivane {

namespace gameui {
class GameInterface;
}

struct ApplicationOptions {
    bool debugMode = config::debugMode;
    bool videoMode = config::videoMode;
    /// Without it there are no panels, pop-ups or screens, and the rules run by themselves.
    bool hasInterface = true;
    /// Whether the start leads into the opening comic, or leaves the stage to its caller.
    bool opensFirstScreen = true;
};

/// Nothing runs until the engine delivers `SystemEvent::start`.
class Application : private Owner {
public:
    explicit Application(engine::Environment environment, ApplicationOptions options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    engine::Engine& engine() { return _engine; }
    GameModel& model() { return _model; }

private:
    void onSystemEvent(engine::SystemEvent event);
    void start();
    void showInterface();
    bool onDesktopKey(const engine::Key& key);
    bool onAndroidKey(const engine::Key& key);

    ApplicationOptions _options;
    engine::Engine _engine;
    GameModel _model;
    KeptSavesNotice _keptSaves;
    std::unique_ptr<gameui::GameInterface> _interface;
};

/// What a second copy of the game, started on documents that the first holds, tells the player:
/// in the system's language, since the preferences are among the documents.
std::string alreadyRunningText(const engine::Environment& system);
/// What the game tells the player when its documents folder cannot be reached, naming it.
std::string unreachableSavesText(const engine::Environment& system, const std::string& folder);
/// The button of those messages, which ends the game.
std::string quitText(const engine::Environment& system);

} // namespace orbivane
