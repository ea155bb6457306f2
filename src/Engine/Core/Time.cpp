#include "Engine/Core/Time.hpp"

#include <cmath>
#include <ctime>

namespace engine {

std::int64_t SystemClock::now() const {
    return std::time(nullptr);
}

std::int64_t VirtualClock::now() const {
    constexpr std::int64_t start = 1'800'000'000;
    // Sixty steps add up to a hair less than a second.
    constexpr double slack = 1e-4;
    return start + static_cast<std::int64_t>(std::floor(Seconds(_elapsed).count() + slack));
}

} // namespace engine
