#include "BusinessLayer/ObjectHost.hpp"

#include <stdexcept>
#include <utility>

namespace orbivane {

namespace {
// The host of the objects now alive, set for its lifetime.
ObjectHost* currentHost = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
} // namespace

ObjectHost::ObjectHost() : _previous(std::exchange(currentHost, this)) {}

ObjectHost::~ObjectHost() {
    // Hosts need not end in the reverse order of their construction.
    ObjectHost** link = &currentHost;
    while (*link != this)
        link = &(*link)->_previous;
    *link = _previous;
}

ObjectHost& ObjectHost::current() {
    if (!currentHost)
        throw std::logic_error("a game object is used outside a game");
    return *currentHost;
}

} // namespace orbivane
