/// What a data file or a save holds: nothing, a truth value, a number, a text, a list or a map.
///
/// A record is a value: copying copies all of it. It keeps "2" apart from 2. Reading never fails
/// and never changes it: `save["ships"]["1"]["id"].text()` is empty when any step is missing or of
/// another kind. Writing goes through `set`, `edit` and `push`.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Its one assignment takes a copy or a move alike.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions)
class Record {
public:
    using List = std::vector<Record>;
    using Map = std::map<std::string, Record, std::less<>>;

    // Making one: Record::map({{"id", "1"}, {"levels", Record::list({1, 2})}})
    Record();
    Record(bool value);
    Record(double value);
    template <std::integral Integer>
    Record(Integer value) : Record(static_cast<double>(value)) {}
    Record(const char* text);
    Record(std::string text);
    Record(std::string_view text);
    Record(List elements);
    Record(Map items);
    template <typename T>
    Record(const std::optional<T>& value) : Record(value ? Record(*value) : Record()) {}
    static Record list(std::initializer_list<Record> elements = {});
    /// Absent values are left out.
    static Record map(std::initializer_list<Map::value_type> items = {});

    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(Record other) noexcept;
    ~Record();

    // Its kind
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    // Its value, empty when it is of another kind
    std::optional<bool> boolean() const;
    std::optional<double> number() const;
    /// A number, rounded.
    std::optional<int> integer() const;
    std::optional<std::string> text() const;

    // Its value, or a fallback
    bool isTrue() const;
    double numberOr(double fallback) const;
    int integerOr(int fallback) const;
    std::string textOr(std::string_view fallback) const;

    // Its value converted, for files that write 2 and "2" alike
    std::optional<double> toNumber() const;
    std::optional<std::string> toText() const;

    // Reading lists and maps; whatever is missing reads as a null record
    const Record& operator[](std::string_view key) const;
    /// Counted from 0.
    const Record& at(std::size_t index) const;
    bool has(std::string_view key) const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const List& elements() const;
    /// In ascending text order of the keys.
    const Map& items() const;
    /// Keys that read as numbers first, ascending ("2" before "10"), then the others.
    std::vector<std::string> keysInNumericOrder() const;

    // Writing; a record of another kind first becomes an empty map or list
    /// Setting a null value removes the key.
    Record& set(std::string_view key, Record value);
    /// The value under a key, to be changed in place; made when missing.
    Record& edit(std::string_view key);
    void erase(std::string_view key);
    /// Sets every key of another map.
    Record& merge(const Record& other);
    Record& push(Record element);
    List& editElements();
    Map& editItems();

    bool operator==(const Record& other) const;

    // JSON
    /// Empty for a text that is no JSON; `error` then says why and where.
    static std::optional<Record> parse(std::string_view json, std::string* error = nullptr);
    std::string toJson() const;
    std::string toIndentedJson() const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _value;
};

} // namespace engine
