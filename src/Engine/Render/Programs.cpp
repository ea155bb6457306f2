/*
 * Composes the fragment shader that a draw state calls for, links it with the one vertex shader
 * and sets its uniforms before the draw. `use` gets the program from `programFor`, which builds it
 * the first time and from then on finds it in `_programs`. Sampler units are set once, at the
 * build; transforms, time and parameters again on each use. `build` and `setParameters` must walk
 * the effect's parameters in the same order. All of it, the destructor too, needs a current
 * context.
 */
#include "Engine/Render/Programs.hpp"

#include "Engine/Core/Runtime.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

using Type = EffectParameter::Type;

// Names of our own start with "e_", to keep out of the way of those in an effect.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 e_toClip;
out vec2 e_uv;
out vec4 e_color;
void main() {
    e_uv = uv;
    e_color = color;
    gl_Position = vec4(position.xy * e_toClip.xy + e_toClip.zw, 0.0, 1.0) * position.z;
}
)";

constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 e_uv;
in vec4 e_color;
out vec4 e_result;
uniform float time;
uniform sampler2D image;
uniform sampler2D image2;
)";

// Answers how much the mask lets through at this pixel. The weights sum to 1, so white gives 1.
// Beyond the picture `inside` is 0: a `uv.x` of 1.2 is 0.7 from the middle, more than 0.5, and
// hides the pixel, where the sampler would go on repeating the edge.
constexpr const char* maskSource = R"(
float e_mask(sampler2D picture, mat3 toUv) {
    vec2 uv = (toUv * vec3(gl_FragCoord.xy, 1.0)).xy;
    vec2 inside = step(abs(uv - 0.5), vec2(0.5));
    return dot(texture(picture, uv).rgb, vec3(0.25, 0.5, 0.25)) * inside.x * inside.y;
}
)";

// An effect comes before a texture. With a texture and one mask the result is `e_color *
// texture(image, e_uv, -0.55) * e_mask(e_masks[0], e_toMask[0])`.
std::string fragmentSource(const DrawState& state) {
    std::string source = fragmentHead;
    std::string color = "e_color";
    if (state.effect) {
        // Indexed by the type's number, so it must keep the order of `EffectParameter::Type`.
        constexpr const char* typeNames[] = {"float", "vec4", "mat3"};
        for (const EffectParameter& parameter : state.effect->parameters)
            source +=
                fmt::format("uniform {} {};\n", typeNames[int(parameter.type)], parameter.name);
        // The compiler then counts lines from the top of the effect's own source. The line break
        // after it ends a `//` comment on its last line.
        source += "#line 1\n" + state.effect->source + "\n";
        color += " * clamp(effect(e_uv), 0.0, 1.0)";
    } else if (state.texture) {
        // The bias picks the larger of the two nearest mipmaps, which is the sharper.
        color += " * texture(image, e_uv, -0.55)";
    }
    if (!state.masks.empty())
        source += fmt::format("uniform sampler2D e_masks[{0}];\nuniform mat3 e_toMask[{0}];\n{1}",
                              state.masks.size(), maskSource);
    // GLSL ES 3.00 takes only constant indices into an array of samplers, so the loop is written
    // out here.
    for (std::size_t i = 0; i < state.masks.size(); ++i)
        color += fmt::format(" * e_mask(e_masks[{0}], e_toMask[{0}])", i);
    return source + "void main() { e_result = " + color + "; }\n";
}

/// Throws the compiler's words when it refuses.
GLuint link(const std::string& fragment) {
    const GLuint program = glCreateProgram();
    std::string complaints;
    char log[4096] = "";
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        complaints += log;
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // Linking fails if either shader did not compile, so this one check covers all three steps.
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return program;
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(complaints + log);
}

// The values lie end to end: a scalar, a color and a matrix in this order start at 0, 1 and 5. A
// parameter that the compiler dropped has the location -1, which OpenGL ignores, but its values
// are still stepped over.
void setParameters(const DrawState& state, const std::vector<int>& locations) {
    const float* value = state.effectValues.data();
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const Type type = state.effect->parameters[i].type;
        if (type == Type::scalar)
            glUniform1fv(locations[i], 1, value);
        else if (type == Type::color)
            glUniform4fv(locations[i], 1, value);
        else
            glUniformMatrix3fv(locations[i], 1, GL_FALSE, value);
        value += componentCount(type);
    }
}

void setMaskTransforms(const DrawState& state, const Viewport& viewport, int location) {
    // `gl_FragCoord` counts from the first row, in a window the bottom one. There y becomes height
    // - y: at a height of 100, 0.5 turns into 99.5.
    const Transform toTopDown =
        viewport.isBottomUp ? Transform::of({0, float(viewport.height)}, 0, {1, -1}) : Transform{};
    std::vector<float> cells;
    for (const MaskState& mask : state.masks) {
        const Transform t = mask.pixelToUv * toTopDown;
        // Column by column, as OpenGL reads a matrix.
        cells.insert(cells.end(), {t.a, t.b, 0, t.c, t.d, 0, t.tx, t.ty, 1});
    }
    glUniformMatrix3fv(location, GLsizei(state.masks.size()), GL_FALSE, cells.data());
}

} // namespace

Programs::~Programs() {
    for (const auto& [key, program] : _programs)
        glDeleteProgram(program.id);
}

Programs::Program Programs::build(const DrawState& state) {
    const GLuint id = link(fragmentSource(state));
    const auto locate = [id](const std::string& name) {
        return glGetUniformLocation(id, name.c_str());
    };
    // `glUniform1i` acts on the program in use, and passes over names that the program lacks.
    glUseProgram(id);
    glUniform1i(locate("image"), imageUnit);
    glUniform1i(locate("image2"), secondImageUnit);
    for (int i = 0; i < int(state.masks.size()); ++i)
        glUniform1i(locate(fmt::format("e_masks[{}]", i)), firstMaskUnit + i);

    Program program{id, locate("e_toClip"), locate("time"), locate("e_toMask")};
    if (state.effect)
        for (const EffectParameter& parameter : state.effect->parameters)
            program.parameters.push_back(locate(parameter.name));
    return program;
}

Programs::Program& Programs::programFor(const DrawState& state) {
    // The entry is there before the build, so an effect that failed keeps its id of 0 and is not
    // compiled again for each frame. The key shares ownership of the effect, so no other one can
    // come to have its address.
    const auto [entry, isNew] =
        _programs.try_emplace({state.effect, state.texture != nullptr, state.masks.size()});
    Program& program = entry->second;
    if (isNew)
        runProtected(state.effect ? state.effect->address() : "shader",
                     [&] { program = build(state); });
    return program;
}

void Programs::buildPlain() {
    // Only whether there is a picture counts, not which.
    const auto picture = std::make_shared<const Texture>();
    for (const TextureRef& texture : {TextureRef{}, picture})
        for (std::size_t masks = 0; masks <= DrawState::maxMasks; ++masks)
            programFor({.texture = texture, .masks = std::vector<MaskState>(masks)});
}

bool Programs::use(const DrawState& state, const Viewport& viewport) {
    const Program& program = programFor(state);
    if (program.id == 0)
        return false;

    glUseProgram(program.id);
    // Pixels map to -1 to 1: at a width of 200, x = 50 gives 50 * 2 / 200 - 1 = -0.5. In a window
    // y = 0 lands at +1, the top; in a texture at -1, the first row.
    const float down = viewport.isBottomUp ? -1 : 1;
    glUniform4f(program.toClip, 2.f / float(viewport.width), 2 * down / float(viewport.height), -1,
                -down);
    if (state.effect) {
        glUniform1f(program.time, state.time);
        setParameters(state, program.parameters);
    }
    if (!state.masks.empty())
        setMaskTransforms(state, viewport, program.maskTransforms);
    return true;
}

} // namespace engine
