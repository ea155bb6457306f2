#include "Engine/Host/WindowHost.hpp"

#include "Engine/Core/Strings.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Host/GlWindow.hpp"
#include "Engine/Render/Renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on where it was, and does not race to catch up.
constexpr Millis longestCatchUp{250};
/// A frame this close to one step counts as exactly one, so that a 60 Hz display never sees a
/// step doubled and the next one missed.
constexpr Millis jitter{1};
/// The smallest window, as a part of the content's size.
constexpr int smallestWindowDivisor = 3;

std::string keyName(SDL_Keycode code) {
    switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "enter";
    case SDLK_AC_BACK:
        return "back";
    default:
        return utf8::lower(SDL_GetKeyName(code));
    }
}

Key toKey(const SDL_KeyboardEvent& event) {
    const auto holds = [&](int modifiers) { return (event.keysym.mod & modifiers) != 0; };
    return {.name = keyName(event.keysym.sym),
            .phase = event.type == SDL_KEYDOWN ? Key::Phase::down : Key::Phase::up,
            .isRepeat = event.repeat != 0,
            .withControl = holds(KMOD_CTRL | KMOD_GUI),
            .withShift = holds(KMOD_SHIFT),
            .withAlt = holds(KMOD_ALT)};
}

/// Without a display SDL falls back on drivers that show nothing; the player should be told.
void requireRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("No display could be opened.");
}

} // namespace

class WindowHost::Loop {
public:
    Loop(Engine& engine, const WindowOptions& options)
        : _engine(engine),
          _window(options.title, int(engine.content().width()), int(engine.content().height()),
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          _renderer(_window.sharedContext()) {
        requireRealDisplay();
        _renderer.prepareEveryFill();
        SDL_SetWindowMinimumSize(_window.get(),
                                 int(engine.content().width()) / smallestWindowDivisor,
                                 int(engine.content().height()) / smallestWindowDivisor);
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        if (!options.icon.empty())
            setIcon(options.icon);
        if (!options.frameLog.empty())
            _frameLog.open(options.frameLog, std::ios::app);
        followEngine();
    }

    void run() {
        followEngine();
        _engine.system(SystemEvent::start);
        // This window paints at every step, so a screen may wait unseen for its pictures.
        _engine.holdBack().setEnabled(true);
        _lastFrame = Clock::now();
        while (!_engine.isExitRequested()) {
            if (_awaited) {
                // The game stands still, and the frame before stays on the screen, until the
                // new one can be drawn whole.
                _renderer.awaitPictures(stepTime);
                presentAwaited();
                // The game goes on from where it stood, without catching up on the wait.
                _lastFrame = Clock::now();
                continue;
            }
            handleEvents();
            followEngine();
            if (_engine.isSuspended()) {
                SDL_WaitEvent(nullptr);
                _lastFrame = Clock::now();
            } else if (takeSteps()) {
                present();
            } else {
                std::this_thread::sleep_for(stepTime - _owed);
            }
        }
        _engine.system(SystemEvent::suspend);
        _engine.system(SystemEvent::exit);
    }

private:
    void setIcon(const std::string& path) {
        SDL_Surface* icon = IMG_Load(files().path(Directory::resources, path).c_str());
        if (!icon)
            return diagnostics().report(Fault::missingAsset, path);
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    }

    /// Carries out the engine's wishes, and tells it the size that results.
    void followEngine() {
        if (std::exchange(_isFullScreen, _engine.isFullScreen) != _engine.isFullScreen)
            _window.setFullScreen(_isFullScreen);
        if (std::exchange(_takesText, _engine.wantsText) != _engine.wantsText)
            _takesText ? SDL_StartTextInput() : SDL_StopTextInput();
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window.get(), &width, &height);
        _engine.setDisplaySize(width, height);
    }

    /// Answers whether any step was due.
    bool takeSteps() {
        const Clock::time_point now = Clock::now();
        const Millis passed = now - std::exchange(_lastFrame, now);
        _owed = std::min(_owed + passed, longestCatchUp);
        bool hasStepped = false;
        for (; _owed >= stepTime - jitter && !_engine.isExitRequested(); _owed -= stepTime) {
            _engine.step();
            hasStepped = true;
        }
        // The display sets the pace: the little that it differs from ours is not carried along.
        if (_didPresent && std::chrono::abs(passed - stepTime) < jitter)
            _owed = {};
        _didPresent = false;
        return hasStepped;
    }

    /// A still picture is not drawn again.
    void present() {
        _engine.textures().decodesAhead = true;
        DrawList list = _engine.paint(_renderer.pictureCheck());
        _renderer.textures().releaseUnused(_engine.runtime().elapsed());
        if (list == _shown)
            return _renderer.sendAhead(list);
        _awaited = std::move(list);
        _awaitedSince = Clock::now();
        presentAwaited();
    }

    void presentAwaited() {
        const bool isOverdue = Clock::now() - _awaitedSince > Renderer::longestWaitForPictures;
        if (!_renderer.draw(*_awaited, isOverdue))
            return;
        SDL_GL_SwapWindow(_window.get());
        _shown = *std::move(_awaited);
        _awaited.reset();
        _didPresent = true;
        if (_frameLog.is_open() && !_engine.holdBack().holdsScreen())
            _frameLog << Clock::now().time_since_epoch() / std::chrono::nanoseconds(1) << std::endl;
    }

    void handleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return _engine.requestExit();
        case SDL_WINDOWEVENT:
            return handle(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            return _engine.system(SystemEvent::suspend);
        case SDL_APP_DIDENTERFOREGROUND:
            return _engine.system(SystemEvent::resume);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                _engine.touch(event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::began
                                                                : Touch::Phase::ended,
                              toStage(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            _pointer = toStage(event.motion.x, event.motion.y);
            return _engine.touch(Touch::Phase::moved, _pointer);
        case SDL_MOUSEWHEEL:
            return _engine.wheel({_pointer, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            _engine.key(toKey(event.key));
            return;
        case SDL_TEXTINPUT:
            return _engine.type(event.text.text);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        // Whatever happened to the window, the system may have dropped what it showed.
        _shown = {};
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return _engine.system(SystemEvent::suspend);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return _engine.system(SystemEvent::resume);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return _engine.touches().cancel();
        }
    }

    /// From the window's own units, which on a dense display are not pixels.
    Vec2 toStage(int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(_window.get(), &width, &height);
        return _engine.screen().pointAt({float(x) / float(width), float(y) / float(height)});
    }

    Engine& _engine;
    GlWindow _window;
    Renderer _renderer;
    DrawList _shown;
    /// A frame put off until its pictures are on the device.
    std::optional<DrawList> _awaited;
    Clock::time_point _awaitedSince;
    std::ofstream _frameLog;
    Clock::time_point _lastFrame;
    Millis _owed = {}; ///< Real time for which no step has been taken yet.
    Vec2 _pointer;
    bool _didPresent = false;
    bool _isFullScreen = false;
    bool _takesText = false;
};

WindowHost::WindowHost(Engine& engine, const WindowOptions& options)
    : _loop(std::make_unique<Loop>(engine, options)) {}

WindowHost::~WindowHost() = default;

void WindowHost::run() {
    _loop->run();
}

} // namespace engine
