/*
 * Turns an address into the key that its household is counted under, zeroing the last eight bytes
 * of an IPv6 one.
 */
#include "server/Households.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <iterator>

namespace orbivane::accounts {
namespace {

/// An IPv6 network hands each household a whole /64.
constexpr std::size_t householdBytes = 8;

} // namespace

std::string householdOf(const std::string& address) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1)
        return address;
    std::fill(std::begin(bytes.s6_addr) + householdBytes, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN] = {};
    // Printed anew, so that two spellings of one network give one key.
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return text;
}

} // namespace orbivane::accounts
