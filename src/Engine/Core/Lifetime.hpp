/// A token that tells whether an `Owner` still lives, and the plain callback type.
#pragma once

#include <functional>
#include <memory>

namespace engine {

using Callback = std::function<void()>;

class Lifetime {
public:
    /// A lifetime that is already over.
    Lifetime() = default;

    bool alive() const { return _living && *_living; }

    /// Throws `std::logic_error` when it is over.
    void require() const;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> living) : _living(std::move(living)) {}

    std::shared_ptr<const bool> _living;
};

/// Calls a copy of a callback, if there is one, so that the call may destroy the original.
template <typename... Parameters, typename... Arguments>
void callIfSet(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace engine
