#include "Engine/Core/Record.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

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

/// The JSON library's own spelling of a value, for what is too rare to spell here.
std::string spelledByLibrary(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writes a record's JSON straight into one text, with no tree of the library's in between: a
/// save's objects are each copied once less. Keys come in the map's order, and a null value under
/// a key is left out. Texts and numbers are spelled as the library spells them.
class JsonWriter {
public:
    /// A negative indent writes one line.
    explicit JsonWriter(int indent) : _indent(indent) {}

    std::string write(const Record& record) && {
        add(record, 0);
        return std::move(_out);
    }

private:
    void add(const Record& record, int depth) {
        if (record.isMap())
            addMap(record.items(), depth);
        else if (record.isList())
            addList(record.elements(), depth);
        else if (record.isText())
            addText(*record.text());
        else if (record.isNumber())
            addNumber(*record.number());
        else if (record.isBool())
            _out += record.isTrue() ? "true" : "false";
        else
            _out += "null";
    }

    void addMap(const Record::Map& items, int depth) {
        const bool hasAny =
            std::ranges::any_of(items, [](const auto& item) { return !item.second.isNull(); });
        if (!hasAny) {
            _out += "{}";
            return;
        }
        _out += '{';
        bool isFirst = true;
        for (const auto& [key, value] : items) {
            if (value.isNull())
                continue;
            startElement(std::exchange(isFirst, false), depth + 1);
            addText(key);
            _out += _indent < 0 ? ":" : ": ";
            add(value, depth + 1);
        }
        endGroup(depth, '}');
    }

    void addList(const Record::List& elements, int depth) {
        if (elements.empty()) {
            _out += "[]";
            return;
        }
        _out += '[';
        bool isFirst = true;
        for (const Record& element : elements) {
            startElement(std::exchange(isFirst, false), depth + 1);
            add(element, depth + 1);
        }
        endGroup(depth, ']');
    }

    void startElement(bool isFirst, int depth) {
        if (!isFirst)
            _out += ',';
        newLine(depth);
    }

    void endGroup(int depth, char closing) {
        newLine(depth);
        _out += closing;
    }

    void newLine(int depth) {
        if (_indent < 0)
            return;
        _out += '\n';
        _out.append(std::size_t(_indent) * std::size_t(depth), ' ');
    }

    /// Plain printable ASCII, which is nearly every text of a save, goes as it is.
    void addText(const std::string& text) {
        const bool isPlain = std::ranges::all_of(text, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= firstPrintable && byte < firstBeyondAscii && c != '"' && c != '\\';
        });
        if (!isPlain) {
            _out += spelledByLibrary(text);
            return;
        }
        _out += '"';
        _out += text;
        _out += '"';
    }

    /// Whole numbers are written as integers, which is how they were read.
    void addNumber(double value) {
        constexpr double largestExactInteger = 9007199254740992.0;
        if (value != std::floor(value) || std::abs(value) >= largestExactInteger) {
            _out += spelledByLibrary(value);
            return;
        }
        char digits[std::numeric_limits<std::int64_t>::digits10 + 3];
        const auto end =
            std::to_chars(std::begin(digits), std::end(digits), static_cast<std::int64_t>(value));
        _out.append(std::begin(digits), end.ptr);
    }

    static constexpr unsigned char firstPrintable = 0x20;
    static constexpr unsigned char firstBeyondAscii = 0x7f;

    int _indent;
    std::string _out;
};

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
    return JsonWriter(oneLine).write(*this);
}

std::string Record::toIndentedJson() const {
    constexpr int spaces = 2;
    return JsonWriter(spaces).write(*this);
}

} // namespace engine
