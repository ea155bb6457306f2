/// Spans of game time, written as `200ms` or `1.5s`, and the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

inline constexpr int stepsPerSecond = 60;
inline constexpr Millis stepTime{1000.0 / stepsPerSecond};

/// The time of day, which goes on while the game is closed and which a player may set back.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Whole seconds since 1970.
    virtual std::int64_t now() const = 0;

    /// Told of each step of the game, for clocks that follow it.
    virtual void advance(Millis) {}
};

class SystemClock final : public WallClock {
public:
    std::int64_t now() const override;
};

/// A clock that moves only with the game's steps and by hand, so that a run can be repeated.
class VirtualClock final : public WallClock {
public:
    std::int64_t now() const override;
    void advance(Millis span) override { _elapsed += span; }

private:
    Millis _elapsed{};
};

} // namespace engine
