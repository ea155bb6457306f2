/// The real game on a virtual clock, and the hands and patience of the player who drives it.
#pragma once

#include "Engine/Display/Geometry.hpp"
#include "drive/StageWindow.hpp"
#include "drive/Survey.hpp"
#include "support/game/TestGame.hpp"

#include <set>

namespace engine {
class OffscreenHost;
}

namespace orbivane::accounts {
class ServiceProcess;
}

namespace orbivane::drive {

struct SessionOptions {
    TestGameOptions game = {};
    /// The display, in pixels.
    int width = 1334;
    int height = 750;
    /// The command `campaign` ends on leaving this planet system.
    int lastSystem = 12;
    /// Prints each text that is cut off, or had to shrink until it is hard to read.
    bool proofreads = false;
};

/// One frame shown while measuring.
struct MeasuredFrame {
    std::string label;
    FrameTiming timing;
    /// The memory that the whole process holds after it, in kilobytes.
    long residentKb = 0;
};

class Session {
public:
    /// How long anything that is waited for may take, in game time.
    static constexpr Millis watchdog = 60s;

    explicit Session(SessionOptions options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Called after each step and each touch that wrote or removed a document.
    std::function<void()> afterChange;
    /// Called after every step; what it throws fails the session as a fault of the game does.
    std::function<void()> afterStep;

    TestGame& game() { return _game; }
    const SessionOptions& options() const { return _options; }
    // Over all launches
    Millis timePlayed() const { return engine::stepTime * static_cast<double>(_steps); }
    int touches() const { return _touches; }
    /// The driver's own chance, apart from the game's.
    engine::Random& dice() { return _dice; }

    // Time. Each of these throws a `Failure` at the first fault that the game reports.
    void step();
    void run(Millis span);
    /// False when the time is up first. Throws at a dead end.
    bool runUntil(const std::function<bool()>& condition, Millis limit = watchdog);

    // Hands
    /// Hands the game some input, such as a touch. While measuring, the time that the game takes
    /// to answer counts as its own work in the next frame, as it would in a real window.
    void deliver(const std::function<void()>& input);
    void tap(engine::Vec2 point);
    /// Comes to rest before it lets go, so a list does not coast.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Waits for a control, turning the wheel over the lists when it is not in sight.
    /// `place` counts from 1 among those that match.
    Control awaitControl(const std::string& wanted, std::size_t place = 1);
    /// The same, but gives up quietly.
    std::optional<Control> lookFor(const std::string& wanted, std::size_t place, Millis limit);

    // Launches
    /// `killed` skips the saving that closing the window brings. A fault while closing fails.
    void restart(bool killed = false, Millis away = {});
    void close(bool killed = false);
    /// Starts the game after `game().quit()` or `game().kill()`.
    void launch();

    /// Started at the first call, and kept across launches.
    accounts::ServiceProcess& accountService();

    void savePicture(const std::string& file);

    // Measuring. Pictures and measured frames need different displays, so a session takes one or
    // the other.
    /// From now on every `interval`-th step, and the first step of each new screen, is presented
    /// in a real window and measured under the label: a screen that stands for less than the
    /// interval is still drawn, and loads its pictures. Throws without a display.
    void measure(std::string label, int interval = 1);
    void stopMeasuring();
    const std::vector<MeasuredFrame>& measuredFrames() const { return _measuredFrames; }

    void checkProblems();
    /// Nothing to press and nothing pending.
    bool isDeadEnd();

private:
    void setUpLaunch();
    void noteChanges();
    bool scrollInSearchOf(const std::function<bool()>& isFound);

    void proofread();
    bool isFrameMeasured();
    void stepMeasured();
    /// Lets screens wait for their pictures while every step is presented.
    void followMeasuring();
    /// Fails once a waiting screen has kept the input far longer than any may.
    void checkKeptInput();

    SessionOptions _options;
    engine::TemporaryDirectory _serviceFolder;
    std::unique_ptr<accounts::ServiceProcess> _service;
    std::unique_ptr<engine::OffscreenHost> _host;
    std::unique_ptr<StageWindow> _window;
    std::string _measuredLabel;
    int _measureInterval = 1;
    /// The top screen at the last step, only compared: it may have closed since.
    const void* _screenSeen = nullptr;
    std::vector<MeasuredFrame> _measuredFrames;
    Millis _inputWork = {};
    TestGame _game;
    engine::Random _dice;
    long _steps = 0;
    long _stepsAtLaunch = 0;
    /// Since the input was last let through.
    Millis _inputKeptFor = {};
    int _touches = 0;
    std::uint64_t _changesSeen = 0;
    std::set<std::string> _poorTexts;
};

} // namespace orbivane::drive
