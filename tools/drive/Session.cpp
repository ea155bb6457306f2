#include "drive/Session.hpp"

#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Host/OffscreenHost.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "drive/Words.hpp"
#include "server/ServiceProcess.hpp"

#include <fmt/core.h>

#include <fstream>
#include <thread>

#include <unistd.h>

namespace orbivane::drive {
namespace {

using Phase = engine::Touch::Phase;

/// Longer than the time for which a pressed button ignores the next press.
constexpr Millis pauseAfterTap = 350ms;
/// Looking at the whole screen costs more than a step does.
constexpr Millis lookInterval = 100ms;
constexpr Millis patienceBeforeScrolling = 1s;
/// Game time would outrun a real service by far.
constexpr auto realPausePerStep = 4ms;
/// A screen that waits for its pictures shows after a second whatever it lacks, and the input
/// that it kept goes on then; input kept this long would wait for ever, and the game with it.
constexpr Millis longestKeeping = 5 * engine::HoldBack::longest;

using Clock = std::chrono::steady_clock;

long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

Session::Session(SessionOptions options)
    : _options(std::move(options)), _game(_options.game), _dice(~_options.game.seed) {
    setUpLaunch();
}

Session::~Session() {
    // Whatever is left has been reported already, by the failure that ends the session.
    if (_game.isRunning())
        _game.takeProblems();
}

void Session::step() {
    engine::Engine& engine = _game.engine();
    followMeasuring();
    if (engine.runtime().http().isBusy())
        std::this_thread::sleep_for(realPausePerStep);
    if (isFrameMeasured())
        stepMeasured();
    else
        engine.step();
    ++_steps;
    noteChanges();
    checkProblems();
    checkKeptInput();
    callIfSet(afterStep);
}

void Session::checkKeptInput() {
    _inputKeptFor = _game.engine().holdBack().keeps() ? _inputKeptFor + engine::stepTime : Millis{};
    if (_inputKeptFor > longestKeeping)
        throw Failure(fmt::format("the input has been kept for {:.1f} s: a screen waits for ever",
                                  _inputKeptFor / 1s));
}

void Session::noteChanges() {
    const std::uint64_t changes = _game.engine().runtime().files().changeCount();
    if (std::exchange(_changesSeen, changes) != changes)
        callIfSet(afterChange);
}

void Session::measure(std::string label, int interval) {
    if (_host)
        throw Failure("a session that took a picture cannot measure frames");
    if (!_window)
        _window = std::make_unique<StageWindow>(_options.width, _options.height);
    // What came on the screen while nothing was measured is shown first, as a player would have
    // seen it, so that the first measured frame is not charged with it.
    // A launch that has not stepped yet has nothing to show, and its first frames are measured.
    if (_measuredLabel.empty() && !label.empty() && _steps != _stepsAtLaunch)
        _window->catchUp(_game.engine());
    _measuredLabel = std::move(label);
    _measureInterval = std::max(1, interval);
    followMeasuring();
}

void Session::stopMeasuring() {
    _measuredLabel.clear();
    followMeasuring();
}

void Session::followMeasuring() {
    // Only a window that presents every step sends a waiting screen's pictures, as the game's does.
    _game.engine().holdBack().setEnabled(!_measuredLabel.empty() && _measureInterval == 1);
}

void Session::deliver(const std::function<void()>& input) {
    const Clock::time_point start = Clock::now();
    input();
    if (!_measuredLabel.empty())
        _inputWork += Clock::now() - start;
    noteChanges();
}

bool Session::isFrameMeasured() {
    if (_measuredLabel.empty())
        return false;
    const void* top = gameui::topScreen();
    const bool isNewScreen = std::exchange(_screenSeen, top) != top;
    return isNewScreen || _steps % _measureInterval == 0;
}

void Session::stepMeasured() {
    engine::Engine& engine = _game.engine();
    MeasuredFrame frame{.label = _measuredLabel};
    const Clock::time_point start = Clock::now();
    engine.step();
    const Clock::duration stepped = Clock::now() - start;
    frame.timing.step = stepped + std::exchange(_inputWork, {});
    // As in the game's window, the game stands still while a frame waits for its pictures. The
    // player sees the frame before all that time, so the wait is part of this frame.
    for (bool isDrawn = _window->present(engine, frame.timing); !isDrawn;) {
        FrameTiming retry;
        isDrawn = _window->presentAwaited(retry);
    }
    frame.timing.draw = Clock::now() - start - stepped - frame.timing.paint;
    frame.residentKb = residentKilobytes();
    _measuredFrames.push_back(std::move(frame));
    // A screen that waits for its pictures waits as long as it would in the game's window, which
    // steps in real time; otherwise the game would run ahead of its pictures.
    if (engine.holdBack().any())
        std::this_thread::sleep_until(start + engine::stepTime);
}

void Session::run(Millis span) {
    for (int steps = roundToInt(span / engine::stepTime); steps > 0; --steps)
        step();
}

bool Session::runUntil(const std::function<bool()>& condition, Millis limit) {
    for (Millis waited{}; !condition(); waited += lookInterval) {
        if (waited >= limit)
            return false;
        if (isDeadEnd())
            throw Failure("dead end: nothing to press and nothing pending");
        run(lookInterval);
    }
    return true;
}

void Session::proofread() {
    constexpr float smallestReadable = 15;
    for (const engine::Text* text : textsInSight()) {
        std::string_view fault = text->isTruncated()  ? "cut off"
                                 : text->splitsWord() ? "a word cut in two"
                                                      : captionFault(*text);
        if (fault.empty() && text->fontSize() < smallestReadable)
            fault = "small";
        if (!fault.empty() && _poorTexts.insert(text->text()).second)
            fmt::print("{} at size {}: {}\n", fault, text->fontSize(), text->text());
    }
}

void Session::tap(engine::Vec2 point) {
    if (_options.proofreads)
        proofread();
    ++_touches;
    deliver([&] { _game.engine().touch(Phase::began, point); });
    step();
    deliver([&] { _game.engine().touch(Phase::ended, point); });
    run(pauseAfterTap);
}

void Session::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int moves = 20;
    ++_touches;
    deliver([&] { _game.engine().touch(Phase::began, from); });
    for (int move = 1; move <= moves; ++move) {
        step();
        const engine::Vec2 point = from + (to - from) * static_cast<float>(move) / moves;
        deliver([&] { _game.engine().touch(Phase::moved, point); });
    }
    run(pauseAfterTap);
    deliver([&] { _game.engine().touch(Phase::ended, to); });
    run(pauseAfterTap);
}

Control Session::awaitControl(const std::string& wanted, std::size_t place) {
    if (const auto control = lookFor(wanted, place, watchdog))
        return *control;
    throw Failure(fmt::format("no control \"{}\" came within reach", wanted));
}

std::optional<Control> Session::lookFor(const std::string& wanted, std::size_t place,
                                        Millis limit) {
    // Only one that has stopped moving will still be under the finger when it lifts.
    std::optional<Control> seen;
    const auto isAtRest = [&] {
        const auto found = findControls(wanted);
        const auto before = std::exchange(seen, std::nullopt);
        if (found.size() >= place)
            seen = found[place - 1];
        constexpr float drift = 8;
        return seen && before && (seen->point - before->point).length() < drift;
    };
    const auto isInReach = [&] { return findControls(wanted).size() >= place; };
    if (!runUntil(isInReach, patienceBeforeScrolling))
        scrollInSearchOf(isInReach);
    return runUntil(isAtRest, limit) ? seen : std::nullopt;
}

bool Session::scrollInSearchOf(const std::function<bool()>& isFound) {
    constexpr int notchesAtMost = 400;
    for (const Scroller& list : scrollViewsInReach()) {
        const auto turn = [&](float notches) {
            const float before = list.view ? list.view->offset() : 0;
            deliver([&] {
                _game.engine().wheel({.position = list.point, .notches = {0, notches}});
            });
            step();
            return list.view && list.view->offset() != before;
        };
        turn(notchesAtMost);
        for (int turned = 0; turned < notchesAtMost; ++turned) {
            if (isFound()) {
                // One more notch brings a control that has only just appeared into full view.
                turn(-1);
                return isFound() || turn(1);
            }
            if (!turn(-1))
                break;
        }
        turn(notchesAtMost);
    }
    return false;
}

void Session::restart(bool killed, Millis away) {
    close(killed);
    _game.skip(away);
    launch();
}

void Session::close(bool killed) {
    if (!killed) {
        _game.suspend();
        _game.engine().system(engine::SystemEvent::exit);
    }
    checkProblems();
    _game.kill();
}

void Session::launch() {
    // Each launch draws afresh, as a real one does, yet the whole run follows from the first seed.
    ++_game.options.seed;
    _game.launch();
    _stepsAtLaunch = _steps;
    if (_window)
        _window->forgetShown();
    setUpLaunch();
}

void Session::setUpLaunch() {
    _inputKeptFor = {};
    _changesSeen = _game.engine().runtime().files().changeCount();
    _game.engine().setDisplaySize(_options.width, _options.height);
    followMeasuring();
    _game.model().server.settings().address = _service ? _service->address() : "";
}

accounts::ServiceProcess& Session::accountService() {
    if (!_service) {
        _service = std::make_unique<accounts::ServiceProcess>(_serviceFolder.path() + "/accounts");
        setUpLaunch();
    }
    return *_service;
}

void Session::savePicture(const std::string& file) {
    if (_window)
        throw Failure("a session that measures frames cannot take pictures");
    if (!_host)
        _host = std::make_unique<engine::OffscreenHost>();
    _host->savePng(_game.engine(), file);
    checkProblems();
}

void Session::checkProblems() {
    std::string report;
    for (const engine::Problem& problem : _game.takeProblems())
        if (!isKnownGap(problem))
            report += (report.empty() ? "" : "; ") + problem.describe();
    if (!report.empty())
        throw Failure(report);
}

bool Session::isDeadEnd() {
    engine::Engine& engine = _game.engine();
    const bool isFlying = _game.model().events.flyEvent() != nullptr;
    return !engine.isBusy() && !engine.isSuspended() && !engine.runtime().http().isBusy() &&
           !isFlying && controlsInReach().empty();
}

} // namespace orbivane::drive
