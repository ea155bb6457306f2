/// Something whose timers, transitions and listeners end with it, and weak handles to such things.
///
/// Nodes, scenes, view models and managers derive from `Owner`. A plain `Owner` member serves as a
/// bundle of work that can be called off together with `renewLifetime`.
#pragma once

#include "Engine/Core/Lifetime.hpp"
#include "Engine/Core/Timers.hpp"

#include <concepts>
#include <utility>

namespace engine {

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    // Its life
    Lifetime lifetime() const;
    bool alive() const { return !_ended; }
    /// Ends everything started for it, ahead of its destruction. Nothing started later runs.
    void endLifetime();
    /// Ends everything started for it so far, and every handle to it, and lives on.
    void renewLifetime();

    // Timers; even one of 0 ms fires in a later step, never inside the call
    Timer after(Millis delay, Callback callback) const;
    Timer every(Millis interval, Callback callback, int times = Timers::endless) const;

    /// Wraps a callback to be given away: it does nothing once this owner has ended.
    template <typename Function>
    auto whileAlive(Function function) const {
        return [life = lifetime(), function = std::move(function)](auto&&... arguments) mutable {
            if (life.alive())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    /// Made on first use: most nodes never own anything.
    mutable std::shared_ptr<bool> _living;
    bool _ended = false;
};

/// A weak reference to an owner: empty from the moment that it ends.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : _target(&target), _life(target.lifetime()) {}
    Handle(T* target) : _target(target), _life(target ? target->lifetime() : Lifetime()) {}
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return _life.alive() ? _target : nullptr; }
    explicit operator bool() const { return _life.alive(); }
    void reset() { *this = Handle(); }

    /// These throw `std::logic_error` when the handle is empty.
    T* operator->() const { return &**this; }
    T& operator*() const {
        _life.require();
        // A live handle always has its target.
        return *_target; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _target = nullptr;
    Lifetime _life;
};

} // namespace engine
