#include "Engine/Render/Mipmaps.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where a pixel of the smaller side samples the larger one: between the two source pixels
/// `first` and `first + 1`, with `weight` on the second, as a filtering graphics device does.
struct Tap {
    std::size_t first = 0;
    std::size_t second = 0;
    int weight = 0; ///< In 256ths.
};

/// As the device does, in 256ths, rounding the step and flooring the result.
int lerp(int from, int to, int weight) {
    constexpr int half = 128;
    constexpr int shift = 8;
    return from + (((to - from) * weight + half) >> shift);
}

/// For an even side each pixel falls halfway between two, which makes the mean of two by two; an
/// odd side is stretched a little so that its last column is not lost.
std::vector<Tap> taps(int from, int to) {
    constexpr float steps = 256;
    constexpr int halfPixel = 128;
    std::vector<Tap> result{std::size_t(to)};
    for (int index = 0; index < to; ++index) {
        // The middle of the pixel, in 256ths of the larger side's pixels, from their middles.
        const float middle = (float(index) + 0.5f) * (1.f / float(to));
        const int at = int(std::lround(middle * (float(from) * steps))) - halfPixel;
        const int first = std::min(at >> 8, from - 1);
        result[std::size_t(index)] = {std::size_t(first),
                                      std::size_t(std::min(first + 1, from - 1)),
                                      at & (halfPixel * 2 - 1)};
    }
    return result;
}

Pixels halve(const Pixels& above) {
    const auto channels = std::size_t(above.channels);
    Pixels level{std::max(1, above.width / 2), std::max(1, above.height / 2), above.channels};
    level.bytes.resize(std::size_t(level.width) * level.height * channels);
    const std::vector<Tap> across = taps(above.width, level.width);
    const std::vector<Tap> down = taps(above.height, level.height);
    const std::size_t rowBytes = std::size_t(above.width) * channels;
    std::uint8_t* out = level.bytes.data();
    for (const Tap& row : down) {
        const std::uint8_t* top = above.bytes.data() + row.first * rowBytes;
        const std::uint8_t* bottom = above.bytes.data() + row.second * rowBytes;
        for (const Tap& column : across)
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const auto mix = [&](const std::uint8_t* line) {
                    return lerp(line[column.first * channels + channel],
                                line[column.second * channels + channel], column.weight);
                };
                *out++ = std::uint8_t(lerp(mix(top), mix(bottom), row.weight));
            }
    }
    return level;
}

} // namespace

std::vector<Pixels> mipmapLevels(const Pixels& picture) {
    std::vector<Pixels> levels;
    for (const Pixels* above = &picture; above->width > 1 || above->height > 1;
         above = &levels.back())
        levels.push_back(halve(*above));
    return levels;
}

} // namespace engine
