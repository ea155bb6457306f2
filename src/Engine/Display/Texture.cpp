/*
 * Finds pictures by path and learns their size from the file header alone, so that a texture can
 * be used in a layout before its pixels are decoded. Known textures are shared through one map,
 * and get adds a report to what find does. Decoding can be started early, and the result is held
 * for a limited time. The opacity of a place is read from a coarse grid that is built when first
 * asked for.
 */
#include "Engine/Display/Texture.hpp"

#include "Engine/Display/DecodingAhead.hpp"

#include "Engine/Core/Runtime.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

/// As long as a texture stays on the device after its last node.
constexpr Millis keepAhead{5000};

struct ImageHeader {
    int width = 0;
    int height = 0;
    bool isOpaque = false;
};

/// A big-endian number; 0 past the end of the file.
int readNumber(std::FILE* file, int byteCount) {
    // The bytes 00 00 01 2C give 300. A number cut off by the end of the file also counts as 0,
    // which the callers take for a missing size.
    unsigned number = 0;
    while (byteCount-- > 0) {
        const int byte = std::fgetc(file);
        if (byte == EOF)
            return 0;
        number = number << 8 | unsigned(byte);
    }
    return int(number);
}

ImageHeader readPngHeader(std::FILE* file) {
    // The signature takes 8 bytes, and the length and type of the first chunk 4 each; then come
    // the width and the height.
    constexpr long sizeOffset = 16;
    std::fseek(file, sizeOffset, SEEK_SET);
    const int width = readNumber(file, 4);
    return {width, readNumber(file, 4), false};
}

ImageHeader readJpegHeader(std::FILE* file) {
    constexpr int baselineFrame = 0xFFC0;
    constexpr int progressiveFrame = 0xFFC2;
    // Steps from segment to segment, starting right behind the two bytes that readHeader has read.
    // It ends at the end of the file too, since the length then reads as 0.
    while (true) {
        const int marker = readNumber(file, 2);
        const int length = readNumber(file, 2);
        if (length < 2)
            return {};
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            readNumber(file, 1); // Bits for each sample.
            // The height comes before the width in a JPEG frame, so it has to be read first.
            const int height = readNumber(file, 2);
            return {readNumber(file, 2), height, true};
        }
        // The length includes its own two bytes, which are already read.
        std::fseek(file, length - 2, SEEK_CUR);
    }
}

/// Without size when the file is missing or no picture.
ImageHeader readHeader(const std::string& path) {
    constexpr int pngSignature = 0x8950;
    constexpr int jpegSignature = 0xFFD8;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file)
        return {};
    switch (readNumber(file.get(), 2)) {
    case pngSignature:
        return readPngHeader(file.get());
    case jpegSignature:
        return readJpegHeader(file.get());
    default:
        return {};
    }
}

} // namespace

float Texture::opacityAt(Vec2 pixel) const {
    // Built anew when the texture's revision has moved on. For a texture without pixels in memory
    // this decodes the whole file on the calling thread.
    if (!opacityGrid || opacityGrid->revision != revision) {
        auto grid = std::make_shared<OpacityGrid>(OpacityGrid{
            .columns = (width + OpacityGrid::cell - 1) / OpacityGrid::cell, .revision = revision});
        try {
            grid->most =
                (pixels.bytes.empty() ? Pixels::load(file) : pixels).opacities(OpacityGrid::cell);
        } catch (const std::runtime_error&) {
            // An empty grid makes every place read as 0, and it is kept, so a broken file is not
            // decoded again at each call.
            grid->most.clear();
        }
        opacityGrid = std::move(grid);
    }
    const int column = int(std::floor(pixel.x)) / OpacityGrid::cell;
    const int row = int(std::floor(pixel.y)) / OpacityGrid::cell;
    const std::size_t at = std::size_t(row) * opacityGrid->columns + column;
    // The sign is tested on the pixel itself, because dividing a small negative number by the cell
    // size gives 0. The column needs its own test, as one too far right would otherwise read from
    // the next row.
    if (pixel.x < 0 || pixel.y < 0 || column >= opacityGrid->columns ||
        at >= opacityGrid->most.size())
        return 0;
    constexpr float opaque = 255;
    return float(opacityGrid->most[at]) / opaque;
}

TextureRef Textures::find(const std::string& path) {
    // Screens look their pictures up as they open, which is when unused ones are found stale.
    dropStaleAhead();
    if (const auto known = _known.find(path); known != _known.end())
        return known->second;
    const std::string file = files().path(Directory::resources, path);
    const ImageHeader header = readHeader(file);
    // A failure is not remembered, so a file that appears later is found by the next call.
    if (header.width <= 0 || header.height <= 0)
        return nullptr;
    return _known[path] = std::make_shared<Texture>(
               Texture{.name = path,
                       .width = header.width,
                       .height = header.height,
                       .density = path.find("@2x") == std::string::npos ? 1.f : 2.f,
                       .isOpaque = header.isOpaque,
                       .file = file});
}

TextureRef Textures::get(const std::string& path) {
    TextureRef texture = find(path);
    if (!texture)
        diagnostics().report(Fault::missingAsset, path);
    return texture;
}

// Replaces a texture already known by this path; whoever holds the old one keeps it. The file
// stays empty, which tells decodeAhead and Shape::setImage that there is none to load from.
TextureRef Textures::add(const std::string& path, Pixels pixels, float density) {
    pixels.requireWhole();
    auto texture = std::make_shared<Texture>(Texture{.name = path,
                                                     .width = pixels.width,
                                                     .height = pixels.height,
                                                     .density = density,
                                                     .isOpaque = pixels.isOpaque()});
    // Moved last, since the size and opacity above are read from the same pixels.
    texture->pixels = std::move(pixels);
    return _known[path] = std::move(texture);
}

// Only the map forgets the texture; shapes that hold a reference keep drawing it.
void Textures::remove(const std::string& path) {
    _known.erase(path);
}

void Textures::decodeAhead(const std::string& path) {
    if (!decodesAhead)
        return;
    const TextureRef texture = get(path);
    // Skips textures without a file and those whose decoding is still held by someone, so the same
    // file is not decoded twice at once.
    if (!texture || texture->file.empty() || !texture->ahead.expired())
        return;
    auto decoding = std::make_shared<DecodingAhead>(texture->file);
    // The texture does not own the decoding; the entry in _ahead keeps it alive until it goes
    // stale.
    texture->ahead = decoding;
    _ahead.push_back({std::move(decoding), Runtime::current().elapsed()});
}

void Textures::dropStaleAhead() {
    if (_ahead.empty())
        return;
    const Millis now = Runtime::current().elapsed();
    // One started at 1200 ms is dropped from 6200 ms on. If someone else still holds it, it lives
    // on there.
    std::erase_if(_ahead, [now](const Ahead& ahead) { return now - ahead.started >= keepAhead; });
}

} // namespace engine
