/*
 * Scans the raw head line by line for two headers, without building a table of them.
 * `forEachValue` hands the trimmed value of each matching line to a callback, whose answer decides
 * whether the scan goes on; both public functions gather their result in variables that the
 * callback captures.
 */
#include "server/RequestHeads.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

namespace orbivane::accounts {
namespace {

// Only the letters of `text` are lowered, so `start` must be in lower case already.
bool startsWithNoCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(), [](char lower, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == lower;
           });
}

bool isSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\r';
}

/// Each value of the header `name`, given in lower case with its colon, without the spaces around
/// it; false from `take` stops.
void forEachValue(std::string_view head, std::string_view name,
                  const std::function<bool(std::string_view)>& take) {
    for (std::size_t start = 0; start < head.size();) {
        // A last line without a newline ends where the head does.
        const std::size_t end = std::min(head.find('\n', start), head.size());
        std::string_view line = head.substr(start, end - start);
        start = end + 1;
        if (!startsWithNoCase(line, name))
            continue;
        line.remove_prefix(name.size());
        while (!line.empty() && isSpace(line.front()))
            line.remove_prefix(1);
        while (!line.empty() && isSpace(line.back()))
            line.remove_suffix(1);
        if (!take(line))
            return;
    }
}

} // namespace

std::optional<std::uint64_t> contentLength(std::string_view head) {
    std::optional<std::uint64_t> length;
    bool isPlain = true;
    forEachValue(head, "content-length:", [&](std::string_view value) {
        std::uint64_t number = 0;
        // Reading stops at the first character that is no digit, so `5, 5` leaves a rest and is
        // not plain.
        const auto [stop, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        // On overflow `number` stays at zero, which would pass for an empty body.
        const std::uint64_t given = error == std::errc::result_out_of_range ? UINT64_MAX : number;
        isPlain =
            !value.empty() && stop == value.data() + value.size() && (!length || *length == given);
        length = given;
        return isPlain;
    });
    return isPlain ? length : std::nullopt;
}

bool asksToGoOn(std::string_view head) {
    bool asks = false;
    forEachValue(head, "expect:", [&asks](std::string_view value) {
        // The first such header decides, as the callback then stops the scan.
        asks = startsWithNoCase(value, "100-continue");
        return false;
    });
    return asks;
}

} // namespace orbivane::accounts
