/*
 * Checks that Pixels::load turns PNG and JPEG files into premultiplied RGBA, and that it throws an
 * error naming the file when it cannot. The files are made on the spot: straightSurface copies a
 * table of six straight-alpha pixels into an SDL surface, which SDL_image encodes into a temporary
 * folder. What is loaded back is compared with the table or, for the lossy JPEG, with a second
 * decoding by SDL_image.
 */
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

// Copies row by row because the surface's pitch may be larger than the 12 bytes that a row of the
// table takes. The caller owns the surface and must free it.
SDL_Surface* straightSurface() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        std::ptrdiff_t(y) * surface->pitch,
                    straight[std::ptrdiff_t(y) * width], std::size_t(width) * 4);
    return surface;
}

// Returns nothing because ASSERT_EQ may only stand in a void function. The conversion drops the
// table's alpha when the format has none, so such a picture must come back opaque.
void save(const std::string& file, SDL_PixelFormatEnum format) {
    SDL_Surface* surface = straightSurface();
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
            // Without alpha in the format, pixel 2 stays full blue; with it, the alpha of 0 takes
            // the blue away.
            const int alpha = c.hasAlpha ? straight[i][3] : 255;
            const auto actual = pixels.at(i % width, i / width);
            // Adding 127 before the division rounds to the nearest: a channel of 255 at alpha 64
            // gives (16320 + 127) / 255 = 64.
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_EQ(actual[channel], (straight[i][channel] * alpha + 127) / 255)
                    << c.name << " pixel " << i << " channel " << channel;
            EXPECT_EQ(actual[3], alpha) << c.name << " pixel " << i;
        }
    }
}

TEST(PictureFiles, AJpegLoadsOpaqueWithTheColoursThatItsEncoderKept) {
    const TemporaryDirectory folder;
    const std::string file = folder.path() + "/photo.jpg";
    SDL_Surface* surface = straightSurface();
    ASSERT_EQ(IMG_SaveJPG(surface, file.c_str(), 100), 0);
    SDL_FreeSurface(surface);
    // JPEG loses detail even at quality 100, so the table cannot give the expected colours;
    // SDL_image's own decoding of the same file does.
    SDL_Surface* decoded = IMG_Load(file.c_str());
    ASSERT_NE(decoded, nullptr);
    SDL_Surface* reference = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(reference, nullptr);

    const Pixels pixels = Pixels::load(file);
    ASSERT_EQ(pixels.width, width);
    ASSERT_EQ(pixels.height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* expected = static_cast<std::uint8_t*>(reference->pixels) +
                                           std::ptrdiff_t{y} * reference->pitch +
                                           std::ptrdiff_t{x} * 4;
            EXPECT_EQ(pixels.at(x, y),
                      (std::array<int, 4>{expected[0], expected[1], expected[2], 255}))
                << x << ", " << y;
        }
    SDL_FreeSurface(reference);
}

TEST(PictureFiles, AMissingDamagedOrCutFileIsAnErrorThatNamesIt) {
    const TemporaryDirectory folder;
    save(folder.path() + "/whole.png", SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* surface = straightSurface();
    ASSERT_EQ(IMG_SaveJPG(surface, (folder.path() + "/whole.jpg").c_str(), 90), 0);
    SDL_FreeSurface(surface);
    const std::string png = readFile(folder.path() + "/whole.png").value();
    const std::string jpeg = readFile(folder.path() + "/whole.jpg").value();
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, so the scrambled file keeps
    // a valid start of 33 bytes and its full length, and only what follows is nonsense.
    const std::pair<const char*, std::string> cases[] = {
        {"words.png", "no picture at all"},
        {"cut.png", png.substr(0, 40)},
        {"cut.jpg", jpeg.substr(0, 20)},
        {"scrambled.png", png.substr(0, 33) + std::string(png.size() - 33, 'x')}};
    for (const auto& [name, bytes] : cases) {
        const std::string file = folder.path() + "/" + name;
        ASSERT_FALSE(writeFile(file, bytes));
        EXPECT_THAT([&] { Pixels::load(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
    EXPECT_THAT([&] { Pixels::load(folder.path() + "/none.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("none.png")));
}

} // namespace
} // namespace engine
