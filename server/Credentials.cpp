#include "server/Credentials.hpp"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace orbivane::accounts {
namespace {

bool showsNothing(utf8proc_int32_t character) {
    switch (utf8proc_category(character)) {
    case UTF8PROC_CATEGORY_CC: // controls, NUL among them
    case UTF8PROC_CATEGORY_CF: // formats: zero-width joiners, direction marks and overrides
    case UTF8PROC_CATEGORY_ZL: // the line and paragraph separators
    case UTF8PROC_CATEGORY_ZP:
        return true;
    default:
        // Such as fillers and variation selectors, which take no room whatever their category.
        return utf8proc_get_property(character)->ignorable;
    }
}

} // namespace

std::optional<std::string> flawIn(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &character);
        if (length <= 0)
            return "is not UTF-8";
        if (showsNothing(character))
            return "holds a control or invisible character";
        bytes += length; // NOLINT(*-pointer-arithmetic)
        left -= length;
    }
    return std::nullopt;
}

std::string normalLogin(std::string_view login) {
    std::string terminated(login);
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> composed(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(terminated.c_str())), std::free);
    if (!composed || login.find('\0') != std::string_view::npos)
        return terminated;
    return reinterpret_cast<const char*>(composed.get());
}

} // namespace orbivane::accounts
