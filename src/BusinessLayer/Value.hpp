/// What a resource holds: nothing, a number, or a value text that is read anew each time.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace engine {
class Record;
}

namespace orbivane {

/// The two bounds of a text such as "10~20".
struct Range {
    double min = 0;
    double max = 0;

    double mean() const { return (min + max) / 2; }
    bool operator==(const Range&) const = default;
};

/// One reading of a value.
struct ParsedValue {
    double number = 0;
    bool isMultiplier = false;

    /// As the step between two levels: multiplies `previous`, or is added to it.
    double appliedTo(double previous) const {
        return isMultiplier ? previous * number : previous + number;
    }
};

/// Value texts: "1,5,9" picks one, "2:6" draws a whole number, "10~20" reads as its mean and
/// "x1.5" is a multiplier.
class Value {
public:
    Value() = default;
    Value(double number) : _stored(number) {}
    Value(int number) : _stored(double(number)) {}
    Value(std::string text) : _stored(std::move(text)) {}
    Value(const char* text) : _stored(std::string(text)) {}
    Value(Range range);

    /// A number or a text is kept as it is; anything else gives no value.
    static Value fromRecord(const engine::Record& record);
    engine::Record toRecord() const;

    bool hasValue() const { return _stored.index() != 0; }
    bool isNumber() const { return std::holds_alternative<double>(_stored); }
    bool isText() const { return std::holds_alternative<std::string>(_stored); }

    /// Reads the value, drawing anew if it is random. None for no value or a text without numbers.
    std::optional<ParsedValue> parse() const;
    /// One reading; 0 where there is no number to read.
    double read() const;
    /// The number, also when a text spells just that. Draws nothing.
    std::optional<double> plainNumber() const;
    /// The value as a range, low bound first; a single number is both bounds.
    std::optional<Range> range() const;
    /// A plain number rounded to a whole one; anything else unchanged.
    Value rounded() const;
    /// The value as a player would see it: "3", "2.5", "10~20"; empty for no value.
    std::string text() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, double, std::string> _stored;
};

} // namespace orbivane
