/*
 * Keeps effect definitions by address and gives each effect its own flat list of values. An effect
 * copies the defaults from its shared definition when made; its setters and getter then find a
 * parameter's place by walking that definition in order.
 */
#include "Engine/Display/Effect.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

using Type = EffectParameter::Type;

std::size_t componentCount(Type type) {
    return type == Type::scalar ? 1 : type == Type::color ? 4 : 9;
}

std::string EffectDefinition::address() const {
    // Indexed by the category's number, so the order must match the enum's.
    constexpr const char* categories[] = {"generator", "filter", "composite"};
    return std::string(categories[int(category)]) + ".custom." + name;
}

Effect::Effect(std::shared_ptr<const EffectDefinition> definition)
    : _definition(std::move(definition)) {
    for (const EffectParameter& parameter : _definition->parameters) {
        // Brought to exactly its type's count, whatever the default's length, or the offsets of
        // later parameters would shift.
        std::vector<float> value = parameter.value;
        // A colour given without alpha is opaque.
        value.resize(componentCount(parameter.type), parameter.type == Type::color ? 1.f : 0.f);
        _values.insert(_values.end(), value.begin(), value.end());
    }
}

Effect& Effect::set(std::string_view parameter, float value) {
    _values[offsetOf(parameter, Type::scalar)] = value;
    return *this;
}

Effect& Effect::set(std::string_view parameter, Color value) {
    std::ranges::copy(std::initializer_list<float>{value.r, value.g, value.b, value.a},
                      &_values[offsetOf(parameter, Type::color)]);
    return *this;
}

Effect& Effect::set(std::string_view parameter, const std::vector<float>& cells) {
    std::copy_n(cells.begin(), std::min(cells.size(), componentCount(Type::matrix3)),
                &_values[offsetOf(parameter, Type::matrix3)]);
    return *this;
}

float Effect::get(std::string_view parameter) const {
    return _values[offsetOf(parameter, Type::scalar)];
}

// Sums the sizes of the parameters before the wanted one: after a scalar and a colour, a matrix
// starts at 1 + 4 = 5. A known name with another type throws too, so a setter can't spill into the
// next parameter.
std::size_t Effect::offsetOf(std::string_view parameter, Type type) const {
    std::size_t offset = 0;
    for (const EffectParameter& candidate : _definition->parameters) {
        if (candidate.name == parameter && candidate.type == type)
            return offset;
        offset += componentCount(candidate.type);
    }
    throw std::invalid_argument(_definition->address() + " has no parameter \"" +
                                std::string(parameter) + "\" of that type");
}

void Effects::define(EffectDefinition definition) {
    auto& known = _definitions[definition.address()];
    // Null only for a new address, whose entry was just inserted.
    if (!known)
        known = std::make_shared<EffectDefinition>(std::move(definition));
}

std::shared_ptr<const EffectDefinition> Effects::get(const std::string& address) const {
    const auto known = _definitions.find(address);
    if (known == _definitions.end())
        throw std::invalid_argument("the effect " + address + " is not defined");
    return known->second;
}

} // namespace engine
