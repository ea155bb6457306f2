/// Whom a request comes from, as far as sharing out the service goes: an IPv4 address, or the
/// IPv6 network that one household is handed, whichever of its own addresses it sends from.
#pragma once

#include <string>

namespace orbivane::accounts {

/// A numeric address as the system gives it; any other text stays as it is.
std::string householdOf(const std::string& address);

} // namespace orbivane::accounts
