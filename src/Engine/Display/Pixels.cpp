#include "Engine/Display/Texture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface require(SDL_Surface* surface, const std::string& file) {
    if (!surface)
        throw std::runtime_error(file + ": " + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Into premultiplied RGBA, a row at a time, so that the picture is copied only once.
Pixels toPixels(const SDL_Surface& surface) {
    const bool hasAlpha = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    Pixels pixels{surface.w, surface.h, 4};
    pixels.bytes.resize(std::size_t(surface.w) * surface.h * 4);
    std::uint8_t* out = pixels.bytes.data();
    for (int y = 0; y < surface.h; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, out += 4) {
            if (!hasAlpha) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
                in += 3;
                continue;
            }
            const unsigned alpha = in[3];
            for (int channel = 0; channel < 3; ++channel)
                out[channel] =
                    alpha == 255 ? in[channel] : std::uint8_t((in[channel] * alpha + 127) / 255);
            out[3] = std::uint8_t(alpha);
            in += 4;
        }
    }
    return pixels;
}

} // namespace

Pixels Pixels::load(const std::string& file) {
    // The decoders are set up on first use, which must not happen on two threads at once.
    static std::once_flag decodersReady;
    std::call_once(decodersReady, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    Surface decoded = require(IMG_Load(file.c_str()), file);
    const SDL_PixelFormatEnum format = SDL_PixelFormatEnum(decoded->format->format);
    // Most pictures come out of the decoders as RGB or RGBA already.
    if ((format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) ||
        SDL_MUSTLOCK(decoded.get()))
        decoded = require(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    return toPixels(*decoded);
}

void Pixels::savePng(const std::string& file) const {
    requireWhole();
    const Surface surface =
        require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), file);
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = at(x, y);
            for (const int channel : {r, g, b})
                *out++ = std::uint8_t(a == 0 ? 0 : std::min(255, channel * 255 / a));
            *out++ = std::uint8_t(a);
        }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file + ": " + SDL_GetError());
}

Pixels Pixels::halved() const {
    Pixels half{std::max(1, width / 2), std::max(1, height / 2), channels};
    half.bytes.resize(std::size_t(half.width) * half.height * channels);
    // Where the middle of each smaller pixel falls among the larger ones.
    const auto spans = [](int from, int to) {
        std::vector<std::pair<int, float>> result;
        for (int i = 0; i < to; ++i) {
            const float place = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
            const int first = std::clamp(int(std::floor(place)), 0, from - 1);
            result.emplace_back(first, std::clamp(place - float(first), 0.f, 1.f));
        }
        return result;
    };
    const auto columns = spans(width, half.width), rows = spans(height, half.height);
    const auto value = [&](int x, int y, int channel) {
        return float(bytes[(std::size_t(std::min(y, height - 1)) * width + std::min(x, width - 1)) *
                               channels +
                           channel]);
    };
    std::uint8_t* out = half.bytes.data();
    for (const auto& [y, down] : rows)
        for (const auto& [x, across] : columns)
            for (int channel = 0; channel < channels; ++channel) {
                const float top = std::lerp(value(x, y, channel), value(x + 1, y, channel), across);
                const float bottom =
                    std::lerp(value(x, y + 1, channel), value(x + 1, y + 1, channel), across);
                *out++ = std::uint8_t(std::lerp(top, bottom, down) + 0.5f);
            }
    return half;
}

std::array<int, 4> Pixels::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at((std::size_t(y) * width + x) * channels);
    if (channels == 1)
        return {*pixel, *pixel, *pixel, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Pixels::isOpaque() const {
    for (std::size_t alpha = channels - 1; alpha < bytes.size(); alpha += channels)
        if (bytes[alpha] != 255)
            return false;
    return true;
}

void Pixels::requireWhole() const {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 4) ||
        bytes.size() != std::size_t(width) * height * channels)
        throw std::invalid_argument("a picture's bytes do not match its size");
}

} // namespace engine
