/// An event with any number of listeners, each of which listens for as long as its owner lives.
///
/// A listener may connect, disconnect, or destroy the signal itself: `emit` walks a snapshot.
#pragma once

#include "Engine/Core/Owner.hpp"

#include <vector>

namespace engine {

/// Ends one listener ahead of its owner. Dropping it leaves the listener connected.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Lifetime> life) : _life(std::move(life)) {}

    void disconnect() {
        if (const auto life = _life.lock())
            *life = Lifetime();
    }

    bool connected() const {
        const auto life = _life.lock();
        return life && life->alive();
    }

private:
    std::weak_ptr<Lifetime> _life;
};

template <typename... Parameters>
class Signal {
public:
    using Listener = std::function<void(Parameters...)>;

    Connection connect(const Owner& owner, Listener listener) {
        dropEnded();
        auto slot = std::make_shared<Slot>(Slot{owner.lifetime(), std::move(listener)});
        _slots.push_back(slot);
        return Connection(std::shared_ptr<Lifetime>(slot, &slot->life));
    }

    /// Calls the listeners in the order in which they connected.
    void emit(Parameters... arguments) {
        dropEnded();
        for (const auto& slot : Slots(_slots))
            if (slot->life.alive())
                slot->listener(arguments...);
    }

    void disconnectAll() {
        for (const auto& slot : _slots)
            slot->life = Lifetime();
    }

    std::size_t count() const {
        std::size_t living = 0;
        for (const auto& slot : _slots)
            living += slot->life.alive() ? 1 : 0;
        return living;
    }

    bool empty() const { return count() == 0; }

private:
    struct Slot {
        Lifetime life;
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    void dropEnded() {
        std::erase_if(_slots, [](const auto& slot) { return !slot->life.alive(); });
    }

    Slots _slots;
};

} // namespace engine
