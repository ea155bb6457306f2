/// What happens to a sound between the synthesizer and its file.
#pragma once

#include "bake/sound/Synthesis.hpp"

namespace bake {

/// Cuts off the end that is too faint to hear.
void trimSilence(Samples& samples);

/// Makes it exactly so long, adding what rings past the end to the start, so that it has no seam.
void foldIntoLoop(Samples& samples, float seconds);

/// Brings its audible stretches to `loudness` (decibels below full scale, as a mean square) and
/// then changes that by `gain` decibels. Its peaks never clip.
void normalize(Samples& samples, float loudness, float gain);

enum class SoundFormat { mp3, ogg };
std::string encode(const Samples& samples, SoundFormat format);

} // namespace bake
