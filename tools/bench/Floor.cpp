// The least that any game of ours can cost on this computer: a bare window that blends eight
// full-screen layers of one picture, with nothing of the game in it. `orbivane-bench` runs it
// beside the game and measures the game against it.
//
// It prints the steady clock's time when the first frame has been presented, in nanoseconds
// ("presented N"), then how long each of the following frames took ("frame MS").

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int width = 1334;
constexpr int height = 750;
constexpr int layers = 8;
constexpr int measuredFrames = 120;

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() {
    colour = texture(picture, uv);
})";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error("a shader does not compile");
    return shader;
}

void useProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexShader));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentShader));
    glLinkProgram(program);
    glUseProgram(program);
}

/// A full-screen quad, as two triangles.
void describeQuad() {
    static constexpr GLfloat corners[] = {-1, -1, 1, -1, -1, 1, -1, 1, 1, -1, 1, 1};
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

/// Soft diagonal bands, half transparent and premultiplied, so that every layer really blends.
void uploadPicture() {
    std::vector<unsigned char> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &pixels[(std::size_t(y) * width + x) * 4];
            const int alpha = 96 + (x + y) % 96;
            pixel[0] = static_cast<unsigned char>(alpha * (x % 256) / 255);
            pixel[1] = static_cast<unsigned char>(alpha * (y % 256) / 255);
            pixel[2] = static_cast<unsigned char>(alpha / 2);
            pixel[3] = static_cast<unsigned char>(alpha);
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

void drawLayers(SDL_Window* window) {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int layer = 0; layer < layers; ++layer)
        glDrawArrays(GL_TRIANGLES, 0, 6);
    SDL_GL_SwapWindow(window);
}

long long nanosecondsNow() {
    return Clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

void run() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        fail("no OpenGL ES 3 window");
    SDL_GL_SetSwapInterval(0);

    useProgram();
    describeQuad();
    uploadPicture();
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    drawLayers(window);
    std::printf("presented %lld\n", nanosecondsNow());
    for (int frame = 0; frame < measuredFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        drawLayers(window);
        glFinish();
        std::printf("frame %.3f\n",
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    SDL_Quit();
}

} // namespace

int main() {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbivane-floor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
