/*
 * Compares the mipmap levels that mipmapLevels computes with those the graphics device makes of
 * the same random picture. The test walks the computed levels in order, while deviceLevel uploads
 * the picture anew, lets the device build its chain and reads one level back. largestDifference
 * then reduces the two byte arrays to one number, which is held against the limit for that picture
 * size.
 */
#include "Engine/Render/Mipmaps.hpp"
#include "Engine/Host/OffscreenHost.hpp"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <bit>
#include <random>

namespace engine {
namespace {

/// A level of the mipmaps that the graphics device makes of the picture.
Pixels deviceLevel(const Pixels& picture, int level) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    // Halving rounds down but no side goes below 1: at level 2 the shifts make 0 by 1 of a 1 by 7
    // picture, so the width is raised to 1.
    Pixels result{std::max(1, picture.width >> level), std::max(1, picture.height >> level)};
    result.bytes.resize(std::size_t(result.width) * result.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, result.width, result.height, GL_RGBA, GL_UNSIGNED_BYTE, result.bytes.data());
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return result;
}

// Walks the bytes of the first picture, so the second must hold at least as many; the test asserts
// equal sizes beforehand.
int largestDifference(const Pixels& first, const Pixels& second) {
    int largest = 0;
    for (std::size_t index = 0; index < first.bytes.size(); ++index)
        largest = std::max(largest, std::abs(int(first.bytes[index]) - int(second.bytes[index])));
    return largest;
}

// Pictures drawn below their size must look the same whichever side made their mipmaps: to the
// bit where the sides are even, and within a step of rounding where some odd sides are halved.
TEST(Mipmaps, MatchTheDevicesAtEveryLevel) {
    // The GL calls of deviceLevel need a current context, so the host lives through the whole
    // test.
    const OffscreenHost host;
    std::mt19937 random(7);
    struct Case {
        int width, height, largestDifference;
    };
    const Case cases[] = {{8, 8, 0},   {300, 300, 0}, {64, 32, 0}, {9, 9, 0},    {405, 405, 0},
                          {75, 40, 0}, {1, 7, 0},     {6, 1, 0},   {661, 603, 1}};
    for (const auto& [width, height, largest] : cases) {
        Pixels picture{width, height};
        picture.bytes.resize(std::size_t(width) * height * 4);
        for (std::uint8_t& byte : picture.bytes)
            byte = std::uint8_t(random());
        const std::vector<Pixels> levels = mipmapLevels(picture);
        // The full-size picture is not among the levels: 300 has a bit width of 9, which gives 8
        // levels, from 150 down to 1.
        EXPECT_EQ(int(levels.size()), int(std::bit_width(unsigned(std::max(width, height)))) - 1);
        for (int level = 1; const Pixels& mine : levels) {
            const Pixels device = deviceLevel(picture, level);
            ASSERT_EQ(std::pair(mine.width, mine.height), std::pair(device.width, device.height));
            EXPECT_LE(largestDifference(mine, device), largest)
                << "level " << level << " of " << width << " by " << height;
            ++level;
        }
    }
}

} // namespace
} // namespace engine
