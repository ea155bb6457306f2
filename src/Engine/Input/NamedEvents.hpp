/// Application-wide events, addressed by name and carrying a value of any type.
#pragma once

#include "Engine/Core/Signal.hpp"

#include <any>
#include <map>
#include <string>

namespace engine {

class NamedEvents {
public:
    /// An event whose value is no `Value` throws std::bad_any_cast at its sender.
    template <class Value>
    Connection listen(const Owner& owner, const std::string& name,
                      std::function<void(const Value&)> listener) {
        return _signals[name].connect(owner, [listener](const std::any& value) {
            listener(std::any_cast<const Value&>(value));
        });
    }

    /// For a listener that needs no value.
    Connection listen(const Owner& owner, const std::string& name, Callback listener) {
        return _signals[name].connect(
            owner, [listener = std::move(listener)](const std::any&) { listener(); });
    }

    void dispatch(const std::string& name, const std::any& value = {}) {
        _signals[name].emit(value);
    }

private:
    std::map<std::string, Signal<const std::any&>> _signals;
};

} // namespace engine
