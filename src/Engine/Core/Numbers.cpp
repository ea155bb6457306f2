/*
 * Rounds numbers and turns them into text and back, refusing text that is not wholly one finite
 * number.
 */
#include "Engine/Core/Numbers.hpp"

#include "Engine/Core/Strings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {

double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

int roundToInt(double value) {
    if (std::isnan(value))
        return 0;
    // Limited before the cast, since casting a double outside the range of `int` is undefined.
    return static_cast<int>(std::clamp<double>(roundHalfUp(value), INT_MIN, INT_MAX));
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus. "+-5" keeps its plus here and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string numberText(double value) {
    // Catches -0 as well, which would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{:.14g}", value);
}

bool numericLess(std::string_view a, std::string_view b) {
    const auto first = parseNumber(a);
    const auto second = parseNumber(b);
    if (first.has_value() != second.has_value())
        return first.has_value();
    // Equal numbers such as "1" and "1.0" fall back to text order, so different ids never tie.
    return first != second ? first < second : a < b;
}

} // namespace engine
