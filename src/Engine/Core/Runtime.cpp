/*
 * Starts the one runtime of the process, publishes it through a file-level pointer, and moves
 * clock, timers, audio and HTTP on together, step by step. The free functions at the end fetch its
 * services through `Runtime::current()`, so they throw when none is running.
 */
#include "Engine/Core/Runtime.hpp"

#include "Engine/Audio/Speakers.hpp"
#include "Engine/Core/Numbers.hpp"
#include "Engine/Native/Native.hpp"
#include "Engine/Network/HttpClient.hpp"

#include <stdexcept>

namespace engine {
namespace {

// The one runtime of this process, set for its lifetime.
Runtime* currentRuntime = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

} // namespace

Runtime::Runtime(Environment environment)
    : _environment(std::move(environment)), _random(_environment.seed),
      _lock(_environment.documentsDirectory),
      _files(Files::opening(_environment.resourceDirectory, _environment.documentsDirectory,
                            _environment.documentNames, &_diagnostics)),
      _preferences(_files),
      _audio(std::make_unique<Audio>(_environment.audible ? Speakers::openDefault() : nullptr,
                                     _environment.audible)),
      _native(std::make_unique<Native>(_environment.openLink)),
      _http(std::make_unique<HttpClient>()) {
    // Throwing from here destroys the new members but does not run `~Runtime`, so the pointer to
    // the first runtime stays as it was.
    if (currentRuntime)
        throw std::logic_error("a second runtime was started while the first still runs");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // What the timers' callbacks hold may still ask for the runtime as it goes.
    Timers leftOver;
    // The swap leaves `_timers` empty but usable while the old callbacks are destroyed.
    std::swap(leftOver, _timers);
    leftOver = Timers();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    if (!currentRuntime)
        throw std::logic_error("no runtime is running");
    return *currentRuntime;
}

void Runtime::step() {
    ++_steps;
    // The clock moves before the timers, so a callback reads the time of the step in which it
    // fires.
    clock().advance(stepTime);
    _timers.step(stepTime);
    _audio->step(stepTime);
    _http->step();
}

void Runtime::run(Millis span) {
    // Whole steps only: 1000 ms make 60 of them, and a zero or negative span makes none.
    for (int steps = roundToInt(span / stepTime); steps > 0; --steps)
        step();
}

Random& random() {
    return Runtime::current().random();
}
WallClock& wallClock() {
    return Runtime::current().clock();
}
const Files& files() {
    return Runtime::current().files();
}
Preferences& preferences() {
    return Runtime::current().preferences();
}
Diagnostics& diagnostics() {
    return Runtime::current().diagnostics();
}

} // namespace engine
