/// What the gate reads of a request's head before the request is whole: how long its body is, and
/// whether the client waits to be told to send it. The rest is read by the library that answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbivane::accounts {

/// The body's length that the head gives. None when it gives none, gives no plain number, or gives
/// two that differ, which two readers could each take as the length. A number too large to hold
/// counts as the largest.
std::optional<std::uint64_t> contentLength(std::string_view head);

/// Whether the client sends its body only once it is told to go on.
bool asksToGoOn(std::string_view head);

} // namespace orbivane::accounts
