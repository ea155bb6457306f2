#include "Engine/Core/Files.hpp"
#include "Engine/Display/Texture.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstddef>
#include <cstring>

namespace engine {
namespace {

/// Three pixels a row: with three bytes to a pixel, the decoders pad each row.
constexpr int width = 3, height = 2;
constexpr std::uint8_t straight[width * height][4] = {{255, 0, 0, 255},    {0, 255, 0, 128},
                                                      {0, 0, 255, 0},      {200, 100, 50, 255},
                                                      {255, 255, 255, 64}, {10, 20, 30, 255}};

void save(const std::string& file, SDL_PixelFormatEnum format) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        std::ptrdiff_t(y) * surface->pitch,
                    straight[std::ptrdiff_t(y) * width], std::size_t(width) * 4);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    ASSERT_EQ(IMG_SavePNG(converted, file.c_str()), 0);
    SDL_FreeSurface(converted);
    SDL_FreeSurface(surface);
}

TEST(PictureFiles, LoadAsPremultipliedRgbaWhateverTheirLayout) {
    const TemporaryDirectory folder;
    struct Case {
        const char* name;
        SDL_PixelFormatEnum format;
        bool hasAlpha;
    };
    const Case cases[] = {{"rgba.png", SDL_PIXELFORMAT_RGBA32, true},
                          {"rgb.png", SDL_PIXELFORMAT_RGB24, false}};
    for (const Case& c : cases) {
        const std::string file = folder.path() + "/" + c.name;
        save(file, c.format);
        const Pixels pixels = Pixels::load(file);
        ASSERT_EQ(pixels.width, width) << c.name;
        ASSERT_EQ(pixels.height, height) << c.name;
        for (int i = 0; i < width * height; ++i) {
            const int alpha = c.hasAlpha ? straight[i][3] : 255;
            const auto actual = pixels.at(i % width, i / width);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(actual[channel], (straight[i][channel] * alpha + 127) / 255)
                    << c.name << " pixel " << i << " channel " << channel;
            EXPECT_EQ(actual[3], alpha) << c.name << " pixel " << i;
        }
    }
}

} // namespace
} // namespace engine
