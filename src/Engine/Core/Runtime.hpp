/// One running game's share of the world: its clock, chance, timers, files and sound.
///
/// Everything that would differ from run to run comes in through the `Environment`, so a test can
/// be a phone, skip three hours, or repeat a run from its seed. It needs no display.
#pragma once

#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Core/DocumentsLock.hpp"
#include "Engine/Core/Files.hpp"
#include "Engine/Core/Preferences.hpp"
#include "Engine/Core/Random.hpp"
#include "Engine/Core/Time.hpp"
#include "Engine/Core/Timers.hpp"

namespace engine {

class Audio;
class HttpClient;
class Native;

struct Environment {
    std::shared_ptr<WallClock> clock = std::make_shared<VirtualClock>();
    std::uint64_t seed = 1;
    /// "linux", "win32", "macos", "android" or "ios".
    std::string platform = "linux";
    /// The system's language, as a two-letter code.
    std::string language = "en";
    std::string resourceDirectory = {};
    std::string documentsDirectory = {};
    /// The documents that the game writes (see `DocumentNames`).
    DocumentNames documentNames = {};
    /// Whether to look for a sound device.
    bool audible = false;
    /// Hands a link to the system and tells whether it was taken. Tests leave it out.
    std::function<bool(const std::string& url)> openLink = {};
};

class Runtime {
public:
    /// Becomes the current runtime until it is destroyed. There is one at a time. Throws
    /// `AlreadyRunning` while another process has the documents open.
    explicit Runtime(Environment environment = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws `std::logic_error` when there is none.
    static Runtime& current();

    const std::string& platform() const { return _environment.platform; }
    const std::string& language() const { return _environment.language; }
    WallClock& clock() const { return *_environment.clock; }
    Random& random() { return _random; }
    Timers& timers() { return _timers; }
    const Files& files() const { return _files; }
    Preferences& preferences() { return _preferences; }
    Diagnostics& diagnostics() { return _diagnostics; }
    Audio& audio() { return *_audio; }
    Native& native() { return *_native; }
    HttpClient& http() { return *_http; }

    /// Game time since the start: it stands still while no steps are taken.
    Millis elapsed() const { return stepTime * static_cast<double>(_steps); }

    /// Moves time on by one step and fires the timers that are due.
    void step();
    /// Steps through a span of time, where there is no engine to do it.
    void run(Millis span);

private:
    Environment _environment;
    Random _random;
    Diagnostics _diagnostics;
    // Taken before the documents are read
    DocumentsLock _lock;
    Files _files;
    Preferences _preferences;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<Native> _native;
    std::unique_ptr<HttpClient> _http;
    Timers _timers;
    std::int64_t _steps = 0;
};

// The current runtime's services
Random& random();
WallClock& wallClock();
const Files& files();
Preferences& preferences();
Diagnostics& diagnostics();

} // namespace engine
