/*
 * Shapes synthesized samples and encodes them. A sound is first cut or folded to its final length
 * and then normalized, because both peak and loudness depend on which samples remain. Samples are
 * interleaved, so lengths are kept to whole left and right pairs.
 */
#include "bake/sound/Mastering.hpp"

#include "Engine/Core/Files.hpp"
#include "bake/Files.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace bake {
namespace {

/// Leaves the encoders room to overshoot.
constexpr double highestPeak = 0.85;

// For amplitudes, not powers: 20 decibels are a factor of 10, and -54 are about 0.002.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// Needs at least one sample, as it dereferences what it finds.
double peakOf(const Samples& samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max(-*lowest, *highest);
}

/// The root mean square of the stretches that are not much fainter than the whole.
double loudnessOf(const Samples& samples) {
    constexpr std::size_t stretch = samplesIn(0.05);
    constexpr double faint = 0.1;
    std::vector<double> powers((samples.size() + stretch - 1) / stretch);
    for (std::size_t index = 0; index < samples.size(); ++index)
        powers[index / stretch] += static_cast<double>(samples[index]) * samples[index] / stretch;
    const auto mean = [&] {
        return std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size());
    };
    // The gate is computed once, before anything is erased. Powers of 0.04, 0.04 and 0.001 have a
    // mean of 0.027, so the last falls below 0.0027 and the result is 0.2. The largest power is
    // never below the gate, so something is left to average.
    std::erase_if(powers, [gate = faint * mean()](double power) { return power < gate; });
    return std::sqrt(mean());
}

} // namespace

void trimSilence(Samples& samples) {
    const double faintest = peakOf(samples) * fromDecibels(-54);
    // Stops at the peak at the latest, since that is not fainter than a fraction of itself.
    while (std::abs(samples.back()) < faintest)
        samples.pop_back();
    // The cut may fall between left and right; 5 samples become 6, with a zero added.
    samples.resize((samples.size() + channels - 1) / channels * channels);
}

void foldIntoLoop(Samples& samples, float seconds) {
    // At least one pair, so that the remainder below never divides by zero. The length is even,
    // which keeps left on left, and a tail longer than the loop wraps round repeatedly.
    const std::size_t length = std::max<std::size_t>(samplesIn(seconds), channels);
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

void normalize(Samples& samples, float loudness, float gain) {
    const double ceiling = highestPeak / peakOf(samples);
    // Limited before the gain as well as after, so that a negative gain still lowers a sound that
    // hit the ceiling. With a peak of 0.5 the ceiling is 1.7; if loudness asks for 2.5, a gain of
    // -6 gives about 0.85.
    const double level = std::min(fromDecibels(loudness) / loudnessOf(samples), ceiling);
    const auto factor = static_cast<float>(std::min(level * fromDecibels(gain), ceiling));
    for (float& sample : samples)
        sample *= factor;
}

std::string encode(const Samples& samples, SoundFormat format) {
    const engine::TemporaryDirectory folder;
    const std::string path = folder.path() + "/sound";
    SF_INFO info{.samplerate = sampleRate,
                 .channels = channels,
                 .format = format == SoundFormat::mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                      : SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info),
                                                       sf_close);
    if (!file)
        throw std::runtime_error(std::string("cannot encode it: ") + sf_strerror(nullptr));
    // The Vorbis encoder takes its input onto the stack, so it is fed in pieces.
    constexpr std::size_t piece = samplesIn(0.1);
    for (std::size_t first = 0; first < samples.size(); first += piece) {
        const auto count = static_cast<sf_count_t>(std::min(piece, samples.size() - first));
        if (sf_write_float(file.get(), &samples[first], count) != count)
            throw std::runtime_error(std::string("cannot encode it: ") + sf_strerror(file.get()));
    }
    // Closing finishes the file, so it must come before reading it back.
    file.reset();
    return readFile(path);
}

} // namespace bake
