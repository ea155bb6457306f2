/*
 * Draws random bytes from OpenSSL and turns passwords into salted scrypt digests, both written as
 * lowercase hexadecimal. Making a digest draws a new salt; checking a password runs scrypt again
 * with the stored salt and compares the two texts. A failure of the generator or of scrypt is
 * thrown.
 */
#include "server/Secrets.hpp"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace orbivane::accounts {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t digestBytes = 32;

// 32 MiB for each guess. Stored digests depend on these: changing them locks everyone out.
constexpr std::uint64_t scryptCost = 1 << 15;
constexpr std::uint64_t scryptBlockSize = 8;
constexpr std::uint64_t scryptLanes = 3;
// scrypt needs about 128 * cost * block size bytes, here 128 * 32768 * 8 = 32 MiB. OpenSSL fails
// the call when the need exceeds this limit, so a higher cost may need a higher limit.
constexpr std::uint64_t scryptMemoryLimit = 64 << 20;

std::string toHex(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The salt goes in as its hexadecimal text, 32 characters for 16 bytes. Decoding it first would
// change every digest.
std::string scrypt(std::string_view password, const std::string& salt) {
    std::vector<unsigned char> digest(digestBytes);
    if (!EVP_PBE_scrypt(password.data(), password.size(),
                        reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                        scryptCost, scryptBlockSize, scryptLanes, scryptMemoryLimit, digest.data(),
                        digest.size()))
        throw std::runtime_error("scrypt failed");
    return toHex(digest);
}

} // namespace

std::string randomHex(std::size_t bytes) {
    std::vector<unsigned char> drawn(bytes);
    if (RAND_bytes(drawn.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("the system has no randomness to give");
    return toHex(drawn);
}

PasswordDigest PasswordDigest::of(std::string_view password) {
    const std::string salt = randomHex(saltBytes);
    return {salt, scrypt(password, salt)};
}

bool PasswordDigest::matches(std::string_view password) const {
    return equalSecrets(digest, scrypt(password, salt));
}

bool equalSecrets(std::string_view a, std::string_view b) {
    // The sizes come first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace orbivane::accounts
