/// What a login and a password may hold, and the one form in which a login is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbivane::accounts {

/// Why the text cannot be a login or password: not UTF-8, or a character that is a control or
/// shows nothing (a zero-width space, a byte-order mark, a direction override). None when it can.
std::optional<std::string> flawIn(std::string_view text);

/// The composed form, so that the same name typed on two keyboards is the same login. A text that
/// is not UTF-8 stays as it is.
std::string normalLogin(std::string_view login);

} // namespace orbivane::accounts
