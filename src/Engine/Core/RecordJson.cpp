#include "Engine/Core/Record.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Builds a record straight from the parser's events, without a second tree in between.
class RecordBuilder final : public nlohmann::json_sax<Json> {
public:
    Record root;
    std::string error;

    bool null() override { return add(Record()); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Record::map()); }
    bool start_array(std::size_t) override { return open(Record::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& value) override {
        _key = std::move(value);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& cause) override {
        const std::string_view message = cause.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

private:
    /// Records are copied and destroyed recursively, so a hostile file must not nest for ever.
    static constexpr std::size_t maxDepth = 100;

    Record& nextPlace() {
        if (_open.empty())
            return root;
        Record& parent = *_open.back();
        return parent.isMap() ? parent.edit(_key) : parent.editElements().emplace_back();
    }

    bool add(Record value) {
        nextPlace() = std::move(value);
        return true;
    }

    bool open(Record container) {
        if (_open.size() == maxDepth) {
            error = "nested too deeply";
            return false;
        }
        _open.push_back(&(nextPlace() = std::move(container)));
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::vector<Record*> _open;
    std::string _key;
};

Json numberToJson(double value) {
    constexpr double largestExactInteger = 9007199254740992.0;
    if (value == std::floor(value) && std::abs(value) < largestExactInteger)
        return static_cast<std::int64_t>(value);
    return value;
}

Json convert(const Record& record) {
    if (record.isMap()) {
        Json object = Json::object();
        for (const auto& [key, value] : record.items())
            if (!value.isNull())
                object[key] = convert(value);
        return object;
    }
    if (record.isList()) {
        Json array = Json::array();
        for (const Record& element : record.elements())
            array.push_back(convert(element));
        return array;
    }
    if (record.isText())
        return record.textOr("");
    if (record.isNumber())
        return numberToJson(record.numberOr(0));
    return record.isBool() ? Json(record.isTrue()) : Json();
}

std::string write(const Record& record, int indent) {
    return convert(record).dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<Record> Record::parse(std::string_view json, std::string* error) {
    RecordBuilder builder;
    if (Json::sax_parse(json, &builder))
        return std::make_optional(std::move(builder.root));
    if (error)
        *error = builder.error;
    return std::nullopt;
}

std::string Record::toJson() const {
    constexpr int oneLine = -1;
    return write(*this, oneLine);
}

std::string Record::toIndentedJson() const {
    return write(*this, 2);
}

} // namespace engine
