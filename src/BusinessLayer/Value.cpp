/*
 * Stores a value as nothing, a number or a text, and works a text out only when it is asked for.
 * Both parse and range try plainNumber first, so a text such as "3" is answered as a number and
 * only other texts are split into numbers and a pattern character. Nothing drawn is written back,
 * so two calls of parse on "1,5,9" may differ.
 */
#include "BusinessLayer/Value.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Utils/upgrade.hpp"

#include <algorithm>

namespace orbivane {

namespace {

constexpr char noNumbers = '+';

// Needs at least one number. A lone one becomes both bounds, and {20, 10} gives 10 to 20, so
// callers need not sort.
Range boundsOf(const std::vector<double>& numbers) {
    const double second = numbers.size() > 1 ? numbers[1] : numbers[0];
    return {std::min(numbers[0], second), std::max(numbers[0], second)};
}

} // namespace

// Kept as text, so {10, 20} becomes "10~20" and parse later reads 15 from it.
Value::Value(Range range) : _stored(numberText(range.min) + "~" + numberText(range.max)) {}

Value Value::fromRecord(const Record& record) {
    if (const auto number = record.number())
        return *number;
    if (auto text = record.text())
        return std::move(*text);
    return {};
}

Record Value::toRecord() const {
    if (isNumber())
        return std::get<double>(_stored);
    return isText() ? Record(std::get<std::string>(_stored)) : Record();
}

std::optional<double> Value::plainNumber() const {
    if (isNumber())
        return std::get<double>(_stored);
    return isText() ? engine::parseNumber(std::get<std::string>(_stored)) : std::nullopt;
}

std::optional<ParsedValue> Value::parse() const {
    if (const auto number = plainNumber())
        return ParsedValue{*number};
    if (!isText())
        return {};

    const auto [numbers, pattern] = split(std::get<std::string>(_stored));
    const Range bounds = boundsOf(numbers);
    switch (pattern) {
    case ',':
        return ParsedValue{engine::random().pick(numbers)};
    case ':':
        return ParsedValue{
            double(engine::random().between(roundToInt(bounds.min), roundToInt(bounds.max)))};
    case '~':
        return ParsedValue{bounds.mean()};
    case 'x':
        // For "x1.5" the number is 1.5; appliedTo then turns a previous 10 into 15.
        return ParsedValue{.number = numbers.front(), .isMultiplier = true};
    default:
        return {};
    }
}

double Value::read() const {
    return parse().value_or(ParsedValue()).number;
}

std::optional<Range> Value::range() const {
    if (const auto number = plainNumber())
        return Range{*number, *number};
    if (!isText())
        return {};
    const auto [numbers, pattern] = split(std::get<std::string>(_stored));
    return pattern == noNumbers ? std::nullopt : std::optional(boundsOf(numbers));
}

Value Value::rounded() const {
    const auto number = plainNumber();
    return number ? Value(roundHalfUp(*number)) : *this;
}

std::string Value::text() const {
    if (isNumber())
        return numberText(std::get<double>(_stored));
    return isText() ? std::get<std::string>(_stored) : std::string();
}

} // namespace orbivane
