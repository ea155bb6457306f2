/// Pictures that nodes draw with. A file's pixels are not read until a renderer needs them.
#pragma once

#include "Engine/Display/Geometry.hpp"

#include "Engine/Core/Time.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DecodingAhead;

/// A picture in memory, top row first: premultiplied RGBA, or one channel of coverage.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes = {};

    /// Decodes a PNG or JPEG file, on any thread; throws std::runtime_error when it cannot.
    static Pixels load(const std::string& file);
    /// The same, as the last work of a thread that SDL did not start.
    static Pixels loadOnWorkerThread(const std::string& file);
    /// Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& file) const;

    std::array<int, 4> at(int x, int y) const;
    bool isOpaque() const;
    /// The smallest box, in pixels, outside which the picture is wholly transparent.
    Bounds shownBox() const;
    /// Boxes, in pixels, that tile every square cell of `cell` pixels that holds a pixel that is
    /// not wholly transparent or lies next to one, joined along the rows and then down; outside
    /// them, filtering reads only transparent pixels.
    std::vector<Bounds> shownParts(int cell) const;
    /// The most opaque alpha of each square cell of `cell` pixels, row by row.
    std::vector<std::uint8_t> opacities(int cell) const;
    /// Throws std::invalid_argument unless the bytes are as many as the size calls for.
    void requireWhole() const;
};

/// How opaque a picture is, cell by cell, as far as a question of what hides what needs to know.
struct OpacityGrid {
    static constexpr int cell = 4; ///< In pixels.
    int columns = 0;
    int revision = 0; ///< Of the pixels that it was read from.
    std::vector<std::uint8_t> most = {};
};

struct Texture {
    std::string name = {};
    int width = 0; ///< In pixels.
    int height = 0;
    float density = 1; ///< Pixels to a point.
    /// Known to have no transparency; a renderer may find that out as it reads the pixels.
    mutable bool isOpaque = false;
    /// Where the picture is not wholly transparent, in pixels, once a renderer has read them.
    mutable std::optional<Bounds> shownBox = {};
    /// For a picture whose shown box is mostly transparent, as a frame's is: the boxes, in
    /// pixels, that tile the part that filtering may read as shown. Empty for any other.
    mutable std::vector<Bounds> shownParts = {};
    std::string file = {}; ///< Where the pixels are; empty when `pixels` holds them.
    Pixels pixels = {};
    int revision = 0; ///< Raised by whoever changes `pixels`.
    /// Of pixels that fill up a band at a time, as a page of glyphs does: the rows that each
    /// revision changed, from the first on, so that a renderer sends only those.
    std::vector<std::pair<int, int>> changedRows = {};
    /// While the file is decoded ahead; a renderer takes those pixels.
    mutable std::weak_ptr<DecodingAhead> ahead = {};
    /// Read the first time that `opacityAt` is asked.
    mutable std::shared_ptr<const OpacityGrid> opacityGrid = {};

    /// How opaque the picture is at a place of it in pixels, from 0 to 1: the most opaque pixel
    /// near it. Reads the pixels, or else the file, once; 0 for a file that cannot be read.
    float opacityAt(Vec2 pixel) const;

    /// The natural size in points.
    Size size() const { return {float(width) / density, float(height) / density}; }
};

using TextureRef = std::shared_ptr<const Texture>;
/// Whether a renderer has the texture on the graphics device, with its mipmaps if asked.
using PictureCheck = std::function<bool(const Texture& texture, bool withMipmaps)>;

/// The textures of the game, by their path in the resource directory.
class Textures {
public:
    /// Null when there is no such picture.
    TextureRef find(const std::string& path);
    /// As `find`, and reports a missing picture to the diagnostics.
    TextureRef get(const std::string& path);

    /// Makes pixels computed by the game available as if they were the file `path`.
    TextureRef add(const std::string& path, Pixels pixels, float density = 1);
    /// Forgets a path. Nodes that show the picture keep it.
    void remove(const std::string& path);

    /// Starts decoding a picture on another thread, for a screen that is likely to show it soon,
    /// so that it opens without waiting for it. Unused pixels are dropped after some seconds.
    void decodeAhead(const std::string& path);
    /// Set by a host that draws every frame; where nothing would take the pixels, none are decoded.
    bool decodesAhead = false;

private:
    void dropStaleAhead();

    struct Ahead {
        std::shared_ptr<DecodingAhead> decoding;
        Millis started;
    };

    std::map<std::string, TextureRef> _known;
    std::vector<Ahead> _ahead;
};

} // namespace engine
