/// Unguessable texts, and passwords kept as salted scrypt digests.
#pragma once

#include <string>
#include <string_view>

namespace orbivane::accounts {

/// That many bytes from the system's secure generator, in hexadecimal.
std::string randomHex(std::size_t bytes);

struct PasswordDigest {
    std::string salt;
    std::string digest;

    static PasswordDigest of(std::string_view password);
    bool matches(std::string_view password) const;
};

/// Compares in a time that does not tell where the texts differ.
bool equalSecrets(std::string_view a, std::string_view b);

} // namespace orbivane::accounts
