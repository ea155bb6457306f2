#include "Engine/Engine.hpp"

#include "Engine/Core/Numbers.hpp"
#include "Engine/Render/Painter.hpp"
#include "Engine/Text/Fonts.hpp"
#include "Engine/Widgets/NativeOverlay.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

// The one engine of this process, set for its lifetime.
Engine* currentEngine = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

/// The time of effects starts again after this long, before floats get too coarse for it.
constexpr double effectPeriodSeconds = 3600;

/// Pictures pass through memory in blocks of megabytes: decoded, handed to the graphics driver
/// (which, without a GPU, keeps them in memory too) and released seconds after their screen
/// closes. Blocks this large go straight back to the system when they are freed, so that the
/// memory of one screen is not kept for the next. The allocator would otherwise raise its own
/// threshold after the first such block and keep them.
void giveBackLargeBlocks() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

} // namespace

struct Engine::KeyListener {
    Lifetime life;
    std::function<bool(const Key&)> hear;
};

Engine::Registration::Registration(Engine& engine) {
    if (currentEngine)
        throw std::logic_error("a second engine was started while the first still runs");
    currentEngine = &engine;
}

Engine::Registration::~Registration() {
    currentEngine = nullptr;
}

Engine::Engine(Environment environment, const EngineOptions& options)
    : _registration(*this), _runtime(std::move(environment)), _content(options.content),
      _display(_content), _screen(content()),
      _fonts(std::make_unique<Fonts>(options.defaultFont, options.fallbackFonts)),
      _stage(_root.add<Group>()), _systemLayer(_root.add<Group>()), _touches(_root),
      _scenes(_stage) {
    giveBackLargeBlocks();
    _systemLayer.add<NativeOverlay>();
}

Engine::~Engine() {
    shutDown();
    // What the listeners hold may still ask for the engine as it goes.
    frame = {};
    systemEvent = {};
    textTyped = {};
    resized = {};
}

Engine& Engine::current() {
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

void Engine::shutDown() {
    _scenes.reset();
    _stage.insert(0, _scenes.layer());
    while (_stage.childCount() > 1)
        _stage.child(1).remove();
    _systemLayer.clear();
    destroyRemoved();
    _transitions = {};
}

void Engine::destroyRemoved() {
    // A destructor may remove further nodes.
    while (!_removed.empty())
        for (auto& node : std::exchange(_removed, {}))
            node.reset();
}

void Engine::setDisplaySize(int width, int height) {
    const Size display{float(width), float(height)};
    if (width <= 0 || height <= 0 || display == _display)
        return;
    _display = display;
    const float scale = std::min(display.width / _content.width, display.height / _content.height);
    const Vec2 margin{std::max(0.f, display.width / scale - _content.width) / 2,
                      std::max(0.f, display.height / scale - _content.height) / 2};
    _screen = {-margin.x, -margin.y, _content.width + margin.x, _content.height + margin.y};
    runProtected("resize listener", [this] { resized.emit(); });
}

DrawList Engine::paint(const PictureCheck& isOnDevice) {
    const double time = std::fmod(_runtime.elapsed().count() / 1000, effectPeriodSeconds);
    _holdBack.update(_runtime.elapsed());
    DrawList list = Painter::paint(_root, _screen, int(_display.width), int(_display.height),
                                   float(time), isOnDevice, &_holdBack);
    _holdBack.update(_runtime.elapsed());
    return list;
}

void Engine::step() {
    // What one step or one input changes is saved whole or not at all.
    const Files::Batch batch(_runtime.files());
    _holdBack.deliverKept();
    _runtime.step();
    _transitions.step(stepTime);
    runProtected("frame listener", [this] { frame.emit(); });
    _scenes.step();
    destroyRemoved();
}

void Engine::run(Millis span) {
    for (int steps = roundToInt(span / stepTime); steps > 0; --steps)
        step();
}

bool Engine::isBusy() {
    return _scenes.isChanging() || _holdBack.any() || _transitions.anyFinitePending() ||
           _runtime.timers().anyFinitePending();
}

bool Engine::keepsForLater(Callback input) {
    if (!_holdBack.keepsInput())
        return false;
    _holdBack.keep(std::move(input));
    return true;
}

void Engine::touch(Touch::Phase phase, Vec2 position) {
    if (keepsForLater([=, this] { touch(phase, position); }))
        return;
    const Files::Batch batch(_runtime.files());
    if (_scenes.isChanging())
        _touches.cancel();
    else
        _touches.deliver(phase, position);
}

void Engine::tap(Vec2 position) {
    touch(Touch::Phase::began, position);
    touch(Touch::Phase::ended, position);
}

void Engine::wheel(const Wheel& wheel) {
    if (keepsForLater([=, this] { this->wheel(wheel); }))
        return;
    const Files::Batch batch(_runtime.files());
    if (!_scenes.isChanging())
        runProtected("wheel handler", [&] { _touches.deliver(wheel); });
}

bool Engine::key(const Key& key) {
    if (keepsForLater([=, this] { this->key(key); }))
        return true;
    const Files::Batch batch(_runtime.files());
    const std::vector newestFirst(_keyListeners.rbegin(), _keyListeners.rend());
    bool isKept = false;
    for (const auto& listener : newestFirst)
        if (!isKept && listener->life.alive())
            runProtected("key listener", [&] { isKept = listener->hear(key); });
    return isKept;
}

void Engine::pressKey(const std::string& name) {
    key({.name = name, .phase = Key::Phase::down});
    key({.name = name, .phase = Key::Phase::up});
}

void Engine::type(const std::string& text) {
    if (keepsForLater([=, this] { type(text); }))
        return;
    const Files::Batch batch(_runtime.files());
    runProtected("text listener", [&] { textTyped.emit(text); });
}

void Engine::system(SystemEvent event) {
    const Files::Batch batch(_runtime.files());
    if (event == SystemEvent::suspend || event == SystemEvent::resume) {
        const bool suspends = event == SystemEvent::suspend;
        if (std::exchange(_isSuspended, suspends) == suspends)
            return;
        _touches.cancel();
    }
    runProtected("system listener", [&] { systemEvent.emit(event); });
}

Connection Engine::onKey(const Owner& owner, std::function<bool(const Key&)> listener) {
    std::erase_if(_keyListeners, [](const auto& known) { return !known->life.alive(); });
    const auto added =
        std::make_shared<KeyListener>(KeyListener{owner.lifetime(), std::move(listener)});
    _keyListeners.push_back(added);
    return Connection(std::shared_ptr<Lifetime>(added, &added->life));
}

} // namespace engine
