/*
 * Connects the engine's events and keys to the game model and the screens. The constructor only
 * prepares and connects; the start event starts the model and then brings up the interface, on
 * Android after a delay. The functions at the end make single texts without an Application, each
 * with a short-lived runtime of its own.
 */
#include "Application.hpp"

#include "GameModel/SaveFiles.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameViews/Screens.hpp"
#include "Utils/Constants.hpp"
#include "Utils/Locales.hpp"
#include "Utils/audio.hpp"

namespace orbivane {
namespace {

using engine::Key;
using engine::SystemEvent;

/// Android reports the screen's final size only once its bars have slid away.
constexpr Millis androidSettleTime = 500ms;
constexpr Millis firstFadeTime = 500ms;

engine::Environment withDocumentNames(engine::Environment environment) {
    // A rule that the caller has set is kept; this one only fills the gap.
    if (!environment.documentNames)
        environment.documentNames = saveFiles::isDocumentName;
    return environment;
}

} // namespace

Application::Application(engine::Environment environment, ApplicationOptions options)
    : _options(options), _engine(withDocumentNames(std::move(environment)),
                                 {.content = {screenW, screenH}, .defaultFont = pFont::main}),
      _model({.debugMode = options.debugMode, .videoMode = options.videoMode}) {
    _engine.isFullScreen = true;
    defineMusic();
    _engine.systemEvent.connect(*this, [this](SystemEvent event) { onSystemEvent(event); });
    // Whatever was set aside, at the launch or later on, is told of in the frame that follows.
    _engine.frame.connect(*this, [this] { _keptSaves.tellOfNew(); });
    if (platform_desktop())
        _engine.onKey(*this, [this](const Key& key) { return onDesktopKey(key); });
}

Application::~Application() {
    endLifetime();
    // Screens hold on to the model, so they go first.
    _engine.shutDown();
}

void Application::onSystemEvent(SystemEvent event) {
    switch (event) {
    case SystemEvent::start:
        return start();
    case SystemEvent::suspend:
        return _model.applicationDidSuspend();
    case SystemEvent::resume:
        return _model.applicationDidResume();
    case SystemEvent::exit:
        return _model.applicationWillExit();
    }
}

void Application::start() {
    _model.applicationStart();
    if (platform_android()) {
        _engine.onKey(*this, [this](const Key& key) { return onAndroidKey(key); });
        // The model has started already and goes without an interface until this delay is over.
        after(androidSettleTime, [this] { showInterface(); });
    } else {
        showInterface();
    }
}

void Application::showInterface() {
    // The interface pointer stays null in this case, though the model has been started.
    if (!_options.hasInterface)
        return;
    _interface = std::make_unique<gameui::GameInterface>();
    // Screens are registered even when none is opened here, so that a caller who asked for no
    // first screen can still show one.
    registerScreens(_interface->screens());
    if (!_options.opensFirstScreen)
        return;
    _interface->backgroundLoadRigAnimations();
    // Debug mode passes over the comic and goes straight to the menu.
    gameui::showView(_options.debugMode ? views::menu : views::comics, {}, firstFadeTime);
}

bool Application::onDesktopKey(const Key& key) {
    // Acts when a key is let go, so one press counts once.
    if (key.isDown())
        return false;
    // "back" is answered with true but changes nothing; other keys without a use here get false.
    if (key.name != "escape" && key.name != "f11")
        return key.name == "back";
    // Not a toggle: F11 enters full screen and escape leaves it, so a second F11 keeps the game in
    // full screen.
    _engine.isFullScreen = key.name == "f11";
    return true;
}

bool Application::onAndroidKey(const Key& key) {
    if (key.isDown() || key.name != "back")
        return false;
    // The exit is handed over as a callback, so a press of the back key does not by itself request
    // it here.
    _model.currentActiveViewData.pressBackKey([this] { _engine.requestExit(); });
    return true;
}

namespace {

/// An interface text in the system's language, without the documents.
std::string systemText(const engine::Environment& system, std::string_view key,
                       std::string_view parameter = {}) {
    // The runtime is made before the locales, and both live until the text has been returned,
    // although LOC is handed neither.
    const engine::Runtime texts(
        {.language = system.language, .resourceDirectory = system.resourceDirectory});
    const Locales locales;
    return LOC(key, parameter);
}

} // namespace

std::string alreadyRunningText(const engine::Environment& system) {
    return systemText(system, "menu.alreadyRunning");
}

std::string unreachableSavesText(const engine::Environment& system, const std::string& folder) {
    return systemText(system, "menu.unreachableSaves", folder);
}

std::string quitText(const engine::Environment& system) {
    return systemText(system, "menu.quit");
}

} // namespace orbivane
