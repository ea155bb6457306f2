/*
 * Runs Csound without a sound device and collects its output block by block. synthesize creates a
 * Performance for each call, starts it once and keeps playing until the sound has died away.
 * Csound reports some faults only as messages, so a callback gathers these and require turns them
 * into exceptions.
 */
#include "bake/sound/Synthesis.hpp"

#include "bake/Files.hpp"

#include <csound/csound.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdarg>
#include <mutex>

namespace bake {
namespace {

// The orchestra's header and the size of the block copied in play both use this, and must agree.
constexpr int framesPerBlock = 32;
// An amplitude, 80 decibels below full scale.
constexpr double silence = 1e-4;
constexpr double silentSecondsAtEnd = 2;
constexpr double longestRingOut = 60;

/// Csound's instances play side by side, but share some state while they start and end.
std::mutex setUpMutex; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Owns one Csound instance, which holds a pointer back to this object, so it can be neither copied
// nor moved.
class Performance {
public:
    Performance() {
        const std::lock_guard lock(setUpMutex);
        csoundInitialize(CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT);
        // Set before the instance exists, so that messages from its creation already come here.
        csoundSetDefaultMessageCallback(keepMessage);
        // Only once the library is set up.
        _csound = csoundCreate(this); // NOLINT(cppcoreguidelines-prefer-member-initializer)
        for (const char* option : {"--nosound", "--nodisplays", "--messagelevel=0"})
            csoundSetOption(_csound, option);
    }

    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    ~Performance() {
        const std::lock_guard lock(setUpMutex);
        csoundDestroy(_csound);
    }

    void start(const std::string& orchestra, const std::string& score) {
        // If a step below throws, this lock is released before the destructor takes the same
        // mutex; holding both would deadlock.
        const std::lock_guard lock(setUpMutex);
        // With 0dbfs at 1, full scale is 1, as Samples expects.
        const std::string header = fmt::format("sr = {}\nksmps = {}\nnchnls = {}\n0dbfs = 1\n",
                                               sampleRate, framesPerBlock, channels);
        require(csoundCompileOrc(_csound, (header + orchestra).c_str()) == 0);
        // The last line keeps the performance open until the caller has heard enough.
        require(csoundReadScore(_csound, (score + "\nf 0 36000\n").c_str()) == 0);
        require(csoundStart(_csound) == 0);
    }

    /// Appends the next block. False when the score has ended itself.
    bool play(Samples& samples) {
        // Takes no lock, so that several performances can run at once.
        const bool goesOn = csoundPerformKsmps(_csound) == 0;
        require(!_hasFailed);
        const MYFLT* block = csoundGetSpout(_csound);
        // One block is 32 frames of 2 channels, 64 samples, converted to float. It is appended
        // even when the score has just ended.
        samples.insert(samples.end(), block, block + std::ptrdiff_t{framesPerBlock} * channels);
        return goesOn;
    }

private:
    static void keepMessage(CSOUND* csound, int attributes, const char* format, va_list arguments) {
        auto* self = csound ? static_cast<Performance*>(csoundGetHostData(csound)) : nullptr;
        if (!self)
            return;
        // Longer messages are cut to 1023 characters.
        char text[1024];
        std::vsnprintf(text, sizeof text, format, arguments);
        // Its error stream also carries news, so a fault is known by its wording.
        const std::string_view message = text;
        // "rror:" matches both "Error:" and "error:". Once set, the flag stays set, and all later
        // messages are kept as well as warnings.
        for (const char* sign : {"ERROR", "rror:", "not found", "note deleted", "illegal"})
            self->_hasFailed |= message.find(sign) != std::string::npos;
        if (self->_hasFailed || (attributes & CSOUNDMSG_TYPE_MASK) == CSOUNDMSG_WARNING)
            self->_complaints += message;
    }

    // Also fails on a fault reported earlier, even if the call just made returned success.
    void require(bool isWell) const {
        if (!isWell || _hasFailed)
            throw std::runtime_error(fmt::format("Csound: {}", fmt::join(words(_complaints), " ")));
    }

    CSOUND* _csound = nullptr;
    std::string _complaints;
    bool _hasFailed = false;
};

} // namespace

Samples synthesize(const std::string& orchestra, const std::string& score, float seconds) {
    Performance performance;
    performance.start(orchestra, score);
    Samples samples;
    // One past the last sample louder than silence; zero means nothing has been heard yet.
    std::size_t heardUntil = 0;
    for (bool goesOn = true; goesOn;) {
        std::size_t index = samples.size();
        goesOn = performance.play(samples);
        for (; index < samples.size(); ++index) {
            // NaN compares false with everything, so the loudness test below would take it for
            // silence.
            if (!std::isfinite(samples[index]))
                throw std::runtime_error("an instrument has blown up");
            if (std::abs(samples[index]) > silence)
                heardUntil = index + 1;
        }
        if (index > samplesIn(seconds + longestRingOut))
            throw std::runtime_error("it never falls silent");
        // Goes on until both the asked length and two seconds of silence have passed. With
        // `seconds` at 0, a sound last heard at 1.5 seconds stops at about 3.5, and one that opens
        // with more than two silent seconds ends as silent. The score's own end also stops it.
        goesOn &= index < samplesIn(seconds) || index < heardUntil + samplesIn(silentSecondsAtEnd);
    }
    if (heardUntil == 0)
        throw std::runtime_error("it is silent");
    return samples;
}

} // namespace bake
