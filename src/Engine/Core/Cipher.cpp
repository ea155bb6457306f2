/*
 * Turns text into lines of Base64 ciphertext and back with OpenSSL's AES-256-CBC, and offers the
 * Base64 and hash helpers by themselves. Encrypting runs apply and then toBase64; decrypting runs
 * fromBase64 and then apply. Input that cannot be decoded or decrypted gives an empty optional,
 * while a failing encrypt throws.
 */
#include "Engine/Core/Cipher.hpp"

#include "Engine/Core/Strings.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t keySize = 32;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

Cipher::Cipher(std::string_view passPhrase) {
    // SHA-384 gives 48 bytes: the first 32 serve as the key and the last 16 as the initialisation
    // vector, so decrypt needs only the same phrase.
    SHA384(bytesOf(passPhrase), passPhrase.size(), _material.data());
}

std::string Cipher::encrypt(std::string_view text) const {
    const auto ciphertext = apply(Direction::encrypt, text);
    if (!ciphertext)
        throw std::runtime_error("OpenSSL does not offer AES-256-CBC");
    return toBase64(*ciphertext);
}

std::optional<std::string> Cipher::decrypt(std::string_view line) const {
    const auto ciphertext = fromBase64(line);
    return ciphertext ? apply(Direction::decrypt, *ciphertext) : std::nullopt;
}

std::optional<std::string> Cipher::apply(Direction direction, std::string_view input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding makes the ciphertext longer than the text: 16 bytes encrypt to 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The steps stop at the first failure. EVP_CipherFinal_ex writes after the body, and when
    // decrypting it also rejects bad padding.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, _material.data(),
                                        _material.data() + keySize,
                                        direction == Direction::encrypt ? 1 : 0) == 1 &&
                      EVP_CipherUpdate(context.get(), bufferOf(output), &body, bytesOf(input),
                                       static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), bufferOf(output) + body, &tail) == 1;
    if (!done)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

std::string toBase64(std::string_view bytes) {
    // The extra character holds the zero that EVP_EncodeBlock writes at the end: 5 bytes need 8
    // characters and so 9 of room.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int size =
        EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return std::string();
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "QUI=" decodes to 3, of which 2 are real. Its
    // -1 for bad input is below any padding and so gives none.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (size < padding)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

std::string sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(bytes), bytes.size(), digest);
    std::string text;
    // Two digits a byte keep leading zeros, so the text has 64 characters.
    for (const unsigned char byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace engine
