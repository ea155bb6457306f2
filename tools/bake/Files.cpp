/*
 * Gives the bake its file access and small text helpers. Reads and writes report failure by
 * throwing std::runtime_error or a class derived from it, which lets callers such as Cache::fetch
 * catch one type. Listings are sorted, so the work that follows from them comes in the same order
 * on every machine.
 */
#include "bake/Files.hpp"

#include <fmt/format.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

namespace bake {
namespace {

// The word must be used up and finite: "-1.5" passes, while "12px", "", "+3", "inf" and "1e99"
// give nothing. from_chars ignores the locale, so the decimal point is the same everywhere.
std::optional<float> parseNumber(std::string_view word) {
    float value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string readFile(const Path& file) {
    // Opening at the end makes tellg give the size, so the string is allocated once.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    // Process id and serial keep writers of the same file apart, in other processes as well as
    // other threads. The temporary file lies beside its target because a rename cannot cross file
    // systems.
    const Path temporary = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows up in the check below and not after the
    // rename.
    stream.close();
    if (!stream) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

std::vector<std::string> listFiles(const Path& root, const std::string& folder,
                                   std::string_view suffix) {
    std::vector<std::string> found;
    if (!std::filesystem::is_directory(root / folder))
        return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
            found.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // Directory order is unspecified. readTexts relies on the sorting too: it decides which file's
    // text counts as the first.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> filesAbove(const std::string& file, const std::string& name) {
    std::vector<std::string> found;
    // For "rigs/soldiers/lancer.svg" this gives name in "rigs/" and then in "rigs/soldiers/". The
    // root itself is not listed, so a file without a slash yields nothing.
    for (auto slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1))
        found.push_back(file.substr(0, slash + 1) + name);
    return found;
}

bool matches(const std::string& pattern, const std::string& text) {
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

bool matchesAny(const std::vector<std::string>& patterns, const std::string& text) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return matches(pattern, text); });
}

std::string between(std::string_view text, std::string_view prefix, std::string_view suffix) {
    // Prefix and suffix are cut independently, and one that is absent is simply left alone.
    if (text.starts_with(prefix))
        text.remove_prefix(prefix.size());
    if (text.ends_with(suffix))
        text.remove_suffix(suffix.size());
    return std::string(text);
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(blanks); start != std::string::npos;) {
        const auto end = text.find_first_of(blanks, start);
        // For the last word end is npos; substr clamps the length, and the next search gives npos,
        // which ends the loop.
        found.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return found;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line break ends at the text's end. "a\n\nb\n" gives "a", "" and
        // "b", with no empty line after the final break.
        const auto end = std::min(text.find('\n', start), text.size());
        found.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

float toNumber(std::string_view word) {
    if (const auto value = parseNumber(word))
        return *value;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
}

bool isNumber(std::string_view word) {
    return parseNumber(word).has_value();
}

} // namespace bake
