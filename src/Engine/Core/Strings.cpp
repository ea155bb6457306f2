/*
 * Cuts, replaces and matches text byte by byte, while the functions in `utf8` work on whole code
 * points. Those mostly decode to UTF-32, do their work there and encode again; normalising hands
 * the bytes to utf8proc and takes the way through `decode` only when that fails.
 */
#include "Engine/Core/Strings.hpp"

#include <utf8proc.h>

#include <cstdlib>

namespace engine {

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Without this, a text that is empty or all blanks would make `substr` throw.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found at every place, so the loop below would never end.
    if (from.empty())
        return text;
    // The search goes on behind what was put in, so a replacement may contain `from`: "a" to "aa"
    // turns "aba" into "aabaa".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> runs;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        runs.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is added even when it is empty: "a," gives "a" and "", and an empty text gives one
    // empty run.
    runs.emplace_back(text);
    return runs;
}

// What stands before the first star must match exactly; the rest of the pattern is then tried on
// ever shorter ends of the text. For "a*c" and "abbc", "c" is tried on "bbc", "bc" and "c", which
// fits.
bool matchesGlob(std::string_view pattern, std::string_view text) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == text;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // The bound includes the text's size, as a star may stand for nothing: "ab*" fits "ab".
    for (auto skipped = star; skipped <= text.size(); ++skipped)
        if (matchesGlob(pattern.substr(star + 1), text.substr(skipped)))
            return true;
    return false;
}

namespace utf8 {
namespace {

// One code point becomes exactly one other, so a mapping that needs more letters must be done
// beforehand, as `upper` does.
std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto characters = decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    return encode(characters);
}

std::string normalised(std::string_view text, utf8proc_option_t form) {
    utf8proc_uint8_t* result = nullptr;
    const auto size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                   static_cast<utf8proc_ssize_t>(text.size()), &result,
                                   static_cast<utf8proc_option_t>(form | UTF8PROC_STABLE));
    // A broken sequence stops the library; decoding mends it into U+FFFD first.
    if (size < 0)
        return normalised(encode(decode(text)), form);
    // The explicit size keeps zero bytes that lie within the text.
    std::string normal(reinterpret_cast<const char*>(result), static_cast<std::size_t>(size));
    std::free(result); // NOLINT(cppcoreguidelines-no-malloc): the library allocates with malloc
    return normal;
}

} // namespace

std::u32string decode(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters += size > 0 ? static_cast<char32_t>(character) : replacement;
        // A broken sequence gives up a single byte, so the loop always moves on and a good
        // character right behind it is still read.
        text.remove_prefix(size > 0 ? static_cast<std::size_t>(size) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // Four bytes hold the longest UTF-8 sequence.
        utf8proc_uint8_t bytes[4];
        const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
        text.append(bytes, bytes + size);
    }
    return text;
}

// Counts code points: a letter with a separate accent is two, its composed form one.
std::size_t length(std::string_view text) {
    return decode(text).size();
}

std::string slice(std::string_view text, std::size_t first, std::size_t count) {
    const auto characters = decode(text);
    // A start beyond the end gives an empty text, where `substr` would throw.
    return first < characters.size() ? encode(characters.substr(first, count)) : std::string();
}

std::string composed(std::string_view text) {
    return normalised(text, UTF8PROC_COMPOSE);
}

std::string decomposed(std::string_view text) {
    return normalised(text, UTF8PROC_DECOMPOSE);
}

std::string upper(std::string_view text) {
    // Few fonts have the capital sharp s, and German writes SS.
    return mapCharacters(replaceAll(std::string(text), "ß", "SS"), utf8proc_toupper);
}

std::string lower(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

} // namespace utf8
} // namespace engine
