/// The game's one source of chance. A seed gives the same draws with any compiler and library.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A whole number from `low` to `high`, both included; reversed bounds are swapped.
    int between(int low, int high);

    /// From 0 up to, but not including, 1.
    double fraction();
    double uniform(double low, double high) { return low + (high - low) * fraction(); }

    /// One element of a list that is not empty.
    template <typename List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <typename List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[between(0, last)]);
    }

    /// For tests: the next calls of `between` answer these, each limited to its bounds.
    void script(std::initializer_list<int> draws) { _scripted.assign(draws); }

private:
    std::uint64_t next();

    std::uint64_t _state;
    std::deque<int> _scripted;
};

} // namespace engine
