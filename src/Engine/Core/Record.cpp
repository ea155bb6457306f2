/*
 * Holds one value of several kinds in a variant and reads or changes it without failing on a wrong
 * kind. Reads go through `elements` and `items`, which stand in an empty container when the kind
 * differs, so lookups can be chained. Writes go through `editElements` and `editItems`, which
 * replace a value of another kind by an empty container.
 */
#include "Engine/Core/Record.hpp"

#include "Engine/Core/Numbers.hpp"

#include <algorithm>

namespace engine {
namespace {

// One shared null record, so that a failed lookup can still return a reference that stays valid.
const Record& nothing() {
    static const Record record;
    return record;
}

template <typename T, typename Variant>
std::optional<T> copyIfHeld(const Variant& variant) {
    const T* value = std::get_if<T>(&variant);
    return value ? std::optional<T>(*value) : std::nullopt;
}

template <typename Container, typename Variant>
const Container& heldOrEmpty(const Variant& variant) {
    static const Container none;
    const Container* held = std::get_if<Container>(&variant);
    return held ? *held : none;
}

// Whatever the variant held of another kind is lost here: a text that is pushed to becomes a list
// without it.
template <typename Container, typename Variant>
Container& become(Variant& variant) {
    Container* held = std::get_if<Container>(&variant);
    return held ? *held : variant.template emplace<Container>();
}

} // namespace

Record::Record() = default;
Record::Record(bool value) : _value(value) {}
Record::Record(double value) : _value(value) {}
Record::Record(const char* text) : _value(std::string(text)) {}
Record::Record(std::string text) : _value(std::move(text)) {}
Record::Record(std::string_view text) : _value(std::string(text)) {}
Record::Record(List elements) : _value(std::move(elements)) {}
Record::Record(Map items) : _value(std::move(items)) {}
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record::~Record() = default;

// By value, so that a record can be replaced by one of its own parts.
Record& Record::operator=(Record other) noexcept {
    // `other` is already a separate value, so `record = record["a"]` works although the old map,
    // with "a" in it, is destroyed here.
    _value = std::move(other._value);
    return *this;
}

Record Record::list(std::initializer_list<Record> elements) {
    return {List(elements)};
}

Record Record::map(std::initializer_list<Map::value_type> items) {
    Record record = Map();
    // Goes through `set`, so null values are skipped, and of two items with the same key the later
    // one decides.
    for (const auto& [key, value] : items)
        record.set(key, value);
    return record;
}

bool Record::isNull() const {
    return std::holds_alternative<std::monostate>(_value);
}
bool Record::isBool() const {
    return std::holds_alternative<bool>(_value);
}
bool Record::isNumber() const {
    return std::holds_alternative<double>(_value);
}
bool Record::isText() const {
    return std::holds_alternative<std::string>(_value);
}
bool Record::isList() const {
    return std::holds_alternative<List>(_value);
}
bool Record::isMap() const {
    return std::holds_alternative<Map>(_value);
}

std::optional<bool> Record::boolean() const {
    return copyIfHeld<bool>(_value);
}
std::optional<double> Record::number() const {
    return copyIfHeld<double>(_value);
}
std::optional<std::string> Record::text() const {
    return copyIfHeld<std::string>(_value);
}

std::optional<int> Record::integer() const {
    const auto value = number();
    return value ? std::optional(roundToInt(*value)) : std::nullopt;
}

bool Record::isTrue() const {
    return boolean().value_or(false);
}
double Record::numberOr(double fallback) const {
    return number().value_or(fallback);
}
int Record::integerOr(int fallback) const {
    return integer().value_or(fallback);
}

std::string Record::textOr(std::string_view fallback) const {
    const auto* held = std::get_if<std::string>(&_value);
    return held ? *held : std::string(fallback);
}

std::optional<double> Record::toNumber() const {
    const auto* held = std::get_if<std::string>(&_value);
    // A text is parsed, so "2" gives 2 and "two" gives nothing. A truth value, list or map gives
    // nothing either.
    return held ? parseNumber(*held) : number();
}

std::optional<std::string> Record::toText() const {
    const auto value = number();
    return value ? numberText(*value) : text();
}

const Record& Record::operator[](std::string_view key) const {
    const auto found = items().find(key);
    return found != items().end() ? found->second : nothing();
}

const Record& Record::at(std::size_t index) const {
    return index < elements().size() ? elements()[index] : nothing();
}

// A key that is present but holds null counts as missing here, though `size` still counts it.
bool Record::has(std::string_view key) const {
    return !(*this)[key].isNull();
}
std::size_t Record::size() const {
    // At most one of the two is not empty, so the sum is the size of whichever is held. Texts,
    // numbers and truth values count 0.
    return elements().size() + items().size();
}
const Record::List& Record::elements() const {
    return heldOrEmpty<List>(_value);
}
const Record::Map& Record::items() const {
    return heldOrEmpty<Map>(_value);
}

std::vector<std::string> Record::keysInNumericOrder() const {
    std::vector<std::string> keys;
    for (const auto& item : items())
        keys.push_back(item.first);
    std::sort(keys.begin(), keys.end(), numericLess);
    return keys;
}

Record& Record::set(std::string_view key, Record value) {
    // Even removing a key goes through `editItems`, so setting null on a list or a text leaves an
    // empty map.
    if (value.isNull())
        editItems().erase(std::string(key));
    else
        edit(key) = std::move(value);
    return *this;
}

Record& Record::edit(std::string_view key) {
    // A missing key is inserted with a null record, which stays in the map if the caller writes
    // nothing to it. The reference is good until that key is erased or this record is replaced.
    return editItems()[std::string(key)];
}

void Record::erase(std::string_view key) {
    // Without this check, erasing from a list or a text would turn it into an empty map.
    if (isMap())
        editItems().erase(std::string(key));
}

Record& Record::merge(const Record& other) {
    // Works on a copy of the items, so `other` may be this record or a part of it, and the values
    // can be moved out. A null value in `other` removes the key here.
    for (auto& [key, value] : Map(other.items()))
        set(key, std::move(value));
    return *this;
}

Record& Record::push(Record element) {
    editElements().push_back(std::move(element));
    return *this;
}

Record::List& Record::editElements() {
    return become<List>(_value);
}
Record::Map& Record::editItems() {
    return become<Map>(_value);
}

bool Record::operator==(const Record& other) const {
    // Kinds are compared before values, so 2 and "2" differ, and lists and maps are compared in
    // depth.
    return _value == other._value;
}

} // namespace engine
