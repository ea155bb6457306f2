/// Turns text into one line of base64 of its AES-256-CBC ciphertext, and back.
///
/// Key and initialisation vector both come from the pass phrase, so equal texts give equal lines.
/// That hides a file from a glance and keeps baked data repeatable; it protects no secret.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Cipher {
public:
    explicit Cipher(std::string_view passPhrase);

    std::string encrypt(std::string_view text) const;

    /// Empty when the line is no base64 or does not decipher.
    std::optional<std::string> decrypt(std::string_view line) const;

private:
    enum class Direction { decrypt, encrypt };
    std::optional<std::string> apply(Direction direction, std::string_view input) const;

    /// The key, then the initialisation vector.
    std::array<unsigned char, 48> _material{};
};

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// The SHA-256 digest, in hexadecimal.
std::string sha256(std::string_view bytes);

} // namespace engine
