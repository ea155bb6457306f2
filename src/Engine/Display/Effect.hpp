/// Fragment effects: small programs that compute the colour of each pixel of a shape.
#pragma once

#include "Engine/Display/Color.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EffectParameter {
    enum class Type { scalar, color, matrix3 }; ///< `float`, `vec4` and `mat3` to the program.

    std::string name = {};
    Type type = Type::scalar;
    std::vector<float> value = {}; ///< The default; a matrix is filled column by column.
};

struct EffectDefinition {
    enum class Category { generator, filter, composite }; ///< No, one and two input images.

    Category category = Category::generator;
    std::string name = {};
    bool isTimeDependent = false;
    std::vector<EffectParameter> parameters = {};
    /// GLSL ES 3.00 that defines `vec4 effect(vec2 uv)`, the premultiplied colour at `uv` (0 to 1
    /// from the top left). Declared for it: each parameter by its name, `float time` in seconds,
    /// `sampler2D image` and `image2`. Tint, alpha and masks are applied to what it answers.
    std::string source = {};

    /// The category, ".custom." and the name, such as "filter.custom.offset".
    std::string address() const;
};

/// An effect on one shape, with that shape's values. An unknown parameter throws
/// std::invalid_argument.
class Effect {
public:
    explicit Effect(std::shared_ptr<const EffectDefinition> definition);

    Effect& set(std::string_view parameter, float value);
    Effect& set(std::string_view parameter, Color value);
    /// Fills a matrix column by column; cells beyond the list keep their values.
    Effect& set(std::string_view parameter, const std::vector<float>& cells);
    float get(std::string_view parameter) const;

    const std::shared_ptr<const EffectDefinition>& definition() const { return _definition; }
    /// All parameters, one after the other in the order of the definition.
    const std::vector<float>& values() const { return _values; }

private:
    std::size_t offsetOf(std::string_view parameter, EffectParameter::Type type) const;

    std::shared_ptr<const EffectDefinition> _definition;
    std::vector<float> _values;
};

/// The effects that the game has defined, by address.
class Effects {
public:
    /// Defining an address a second time changes nothing.
    void define(EffectDefinition definition);
    /// Throws std::invalid_argument for an address that was never defined.
    std::shared_ptr<const EffectDefinition> get(const std::string& address) const;

private:
    std::map<std::string, std::shared_ptr<const EffectDefinition>> _definitions;
};

/// How many numbers a parameter of this type takes.
std::size_t componentCount(EffectParameter::Type type);

} // namespace engine
