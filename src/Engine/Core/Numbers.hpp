/// Rounding, and numbers read from and written as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

/// The same as an `int`, limited to its range.
int roundToInt(double value);

/// The number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// The shortest text of a number, to 14 digits: "3", "0.25".
std::string numberText(double value);

/// Orders ids: those that read as numbers first, ascending, then the others as text.
bool numericLess(std::string_view a, std::string_view b);

} // namespace engine
