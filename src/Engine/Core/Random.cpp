/*
 * Draws from a 64-bit state that each step advances, except that `between` uses up scripted
 * answers first and leaves the state alone.
 */
#include "Engine/Core/Random.hpp"

#include <algorithm>

namespace engine {

int Random::between(int low, int high) {
    if (low > high)
        std::swap(low, high);
    if (!_scripted.empty()) {
        const int draw = _scripted.front();
        _scripted.pop_front();
        return std::clamp(draw, low, high);
    }
    // Counted in 64 bits: the full `int` range has 2^32 values, more than an `int` can hold.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::fraction() {
    // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace engine
