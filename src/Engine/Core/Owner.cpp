/*
 * Ends an owner's tokens through one shared flag: cleared once, it reads as over in every
 * `Lifetime` made from it.
 */
#include "Engine/Core/Owner.hpp"

#include "Engine/Core/Runtime.hpp"

#include <stdexcept>

namespace engine {

void Lifetime::require() const {
    if (!alive())
        throw std::logic_error("a handle was used after its target had ended");
}

Owner::~Owner() {
    endLifetime();
}

Lifetime Owner::lifetime() const {
    if (_ended)
        return {};
    if (!_living)
        _living = std::make_shared<bool>(true);
    return Lifetime(_living);
}

void Owner::endLifetime() {
    renewLifetime();
    _ended = true;
}

void Owner::renewLifetime() {
    // Tokens may still hold the flag, so it is cleared before being let go. The next `lifetime()`
    // makes a new one, unless the owner has ended.
    if (_living)
        *_living = false;
    _living.reset();
}

Timer Owner::after(Millis delay, Callback callback) const {
    return every(delay, std::move(callback), 1);
}

Timer Owner::every(Millis interval, Callback callback, int times) const {
    return Runtime::current().timers().start(lifetime(), interval, std::move(callback), times);
}

} // namespace engine
