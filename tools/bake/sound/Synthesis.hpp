/// Plays a score on an orchestra through Csound, into memory.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;
inline constexpr int channels = 2;

/// Left and right in turn, from -1 to 1.
using Samples = std::vector<float>;

/// The number of samples, of both channels, in so many seconds.
constexpr std::size_t samplesIn(double seconds) {
    // Seconds are never negative, and std::lround cannot run at compile time.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::size_t>(seconds * sampleRate + 0.5) * channels;
}

/// Plays for at least `seconds`, and on until it has fallen silent. Throws with Csound's own words
/// when that finds a fault, and when the sound is silent or never ends.
Samples synthesize(const std::string& orchestra, const std::string& score, float seconds);

} // namespace bake
