// Every English text has a counterpart in each other language, with the same placeholders.
#include "bake/checks/Checks.hpp"

#include <fmt/format.h>

#include <cctype>

namespace bake {
namespace {

/// Each "%@", "${key}" and "@name" of a text.
std::set<std::string> placeholders(const std::string& text) {
    // A set, so a translation may reorder or repeat its placeholders and still match the English.
    std::set<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = at + 1;
        if (text.compare(at, 2, "%@") == 0) {
            ++end;
        } else if (text.compare(at, 2, "${") == 0) {
            // Without a closing brace find gives npos, and the smaller bound takes the rest of the
            // text: "${key" is kept whole.
            end = std::min(text.find('}', at), text.size() - 1) + 1;
        } else if (text[at] == '@') {
            // The cast is needed because isalpha is undefined for negative chars, which the bytes
            // of UTF-8 letters can be.
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])) != 0)
                ++end;
        }
        // A plain character or a lone "@" has a length of one and is no placeholder.
        if (end > at + 1)
            found.insert(text.substr(at, end - at));
        // The loop's own step then lands on `end`, so the "@" of "%@" is not read again as the
        // start of a name.
        at = end - 1;
    }
    return found;
}

// Goes through both tables, because each can hold keys that the other lacks. Only a missing
// translation can be excused by missing.txt.
void compare(const TextTable& english, const TextTable& translated, const std::string& language,
             Checker& check) {
    for (const auto& [key, text] : english) {
        const std::string what = fmt::format("text {} {}", language, key);
        if (!translated.contains(key) && !check.isExcused(what))
            check.error(text.source.c_str(), "missing: " + what);
    }
    for (const auto& [key, text] : translated) {
        const auto original = english.find(key);
        if (original == english.end())
            check.error(text.source.c_str(), key + ": there is no English text with this key");
        else if (placeholders(text.value) != placeholders(original->second.value))
            check.error(text.source.c_str(), key + ": its placeholders differ from the English");
    }
}

} // namespace

void checkTranslations(Checker& check) {
    // Lives outside the lambda, which returns a reference to it. A language without a table reads
    // as empty, so its texts are reported one by one.
    const TextTable none;
    for (const auto& [file, tables] : check.content().texts) {
        const auto tableOf = [&tables = tables,
                              &none](const std::string& language) -> const TextTable& {
            return tables.contains(language) ? tables.at(language) : none;
        };
        for (const std::string language : languages) {
            if (language != "en")
                compare(tableOf("en"), tableOf(language), language, check);
        }
    }
}

} // namespace bake
