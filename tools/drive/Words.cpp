/*
 * Cuts a script line into words once, in the constructor, and then serves them from the front of
 * one list. The methods that take a word shorten that list, while those that look ahead leave it
 * alone, so a caller can test what comes next before choosing how to read it. A wanted word that
 * is missing or of the wrong form raises a `Failure`.
 */
#include "drive/Words.hpp"

#include "Engine/Core/Numbers.hpp"
#include "Engine/Core/Strings.hpp"

#include <fmt/core.h>

namespace orbivane::drive {
namespace {

using namespace std::chrono_literals;

std::optional<engine::Millis> parseTime(std::string_view word) {
    // "250ms" ends with both "ms" and "s", so the longer suffix is tried first. A bare "250"
    // matches no suffix and is no time.
    const std::pair<std::string_view, engine::Millis> units[] = {
        {"ms", 1ms}, {"s", 1s}, {"m", 1min}, {"h", 1h}};
    for (const auto& [suffix, unit] : units)
        if (word.ends_with(suffix))
            if (const auto count = engine::parseNumber(word.substr(0, word.size() - suffix.size())))
                return unit * *count;
    return std::nullopt;
}

} // namespace

Words::Words(std::string_view line) {
    for (line = engine::trim(line); !line.empty() && line[0] != '#'; line = engine::trim(line)) {
        const bool isQuoted = line[0] == '"';
        line.remove_prefix(isQuoted ? 1 : 0);
        // A quoted word ends at the next quote and may be empty or hold blanks; a quote inside a
        // bare word is an ordinary character.
        const auto end = line.find(isQuoted ? '"' : ' ');
        if (isQuoted && end == std::string_view::npos)
            throw Failure("a quotation is not closed");
        _words.push_back({std::string(line.substr(0, end)), isQuoted});
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

// Quotes turn a number into text here, though `number` itself reads it either way.
bool Words::nextIsNumber() const {
    return !empty() && !_words[0].isQuoted && engine::parseNumber(_words[0].text);
}

bool Words::nextIsTime() const {
    return !empty() && !_words[0].isQuoted && parseTime(_words[0].text);
}

bool Words::accept(std::string_view word) {
    const bool matches = !empty() && !_words[0].isQuoted && _words[0].text == word;
    if (matches)
        _words.erase(_words.begin());
    return matches;
}

std::string Words::take(std::string_view what) {
    if (empty())
        throw Failure(fmt::format("{} is missing", what));
    std::string word = std::move(_words[0].text);
    _words.erase(_words.begin());
    return word;
}

double Words::number(std::string_view what) {
    const std::string word = take(what);
    if (const auto value = engine::parseNumber(word))
        return *value;
    throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
}

engine::Millis Words::time() {
    const std::string word = take("a time");
    if (const auto value = parseTime(word))
        return *value;
    throw Failure(fmt::format("\"{}\" is no time; write 250ms, 3s, 10m or 2h", word));
}

// The words keep their quoted flag, and a quoted keyword does not end the search, since `accept`
// refuses it.
Words Words::takeUntil(std::string_view keyword) {
    Words front("");
    while (!accept(keyword)) {
        if (empty())
            throw Failure(fmt::format("\"{}\" is missing", keyword));
        front._words.push_back(_words[0]);
        _words.erase(_words.begin());
    }
    return front;
}

void Words::expectEnd() const {
    if (!empty())
        throw Failure(fmt::format("unexpected \"{}\"", _words[0].text));
}

} // namespace orbivane::drive
