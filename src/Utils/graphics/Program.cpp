/*
 * Registers effect definitions with the engine and puts them on shapes by address.
 */
#include "Utils/graphics/Program.hpp"

#include "Engine/Engine.hpp"

namespace orbivane::graphics {

engine::Effect& apply(engine::Shape& shape, engine::EffectDefinition definition) {
    // The address must be taken before the definition is moved away.
    const std::string address = definition.address();
    engine::Engine::current().effects().define(std::move(definition));
    return shape.setEffect(address);
}

// The defaults are nine ones for the 3 by 3 matrix, and opaque white.
std::vector<engine::EffectParameter> planetParameters() {
    return {{"params", Type::matrix3, std::vector<float>(9, 1)},
            {"cloudColor", Type::color, {1, 1, 1, 1}}};
}

} // namespace orbivane::graphics
