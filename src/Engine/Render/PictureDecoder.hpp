/// Decodes the picture files that the next frames need, a few at a time on threads of their own,
/// together with their smaller copies where they are drawn below their size, so that a screen that
/// opens with many new pictures can wait for them in short frames.
#pragma once

#include "Engine/Display/Texture.hpp"

#include <deque>
#include <future>
#include <optional>

namespace engine {

/// A picture ready to be sent to the graphics device.
struct DecodedPicture {
    Pixels pixels;
    bool isOpaque = false;
    /// Where it is not wholly transparent, in pixels.
    Bounds shownBox = {};
    /// The parts that show, if they spare much of the shown box; see `Texture::shownParts`.
    std::vector<Bounds> shownParts = {};
    bool hasMipmaps = false;
    /// Each half the size of the one before; none for a picture of one pixel.
    std::vector<Pixels> mipmaps = {};
};

class PictureDecoder {
public:
    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Starts on a picture unless it is under way already; pictures start in the order asked.
    /// Its file is read, or the pixels that are being decoded ahead for it are taken. One that a
    /// frame on the screen waits for is `urgent`: it starts at once, beside those under way.
    void want(const TextureRef& picture, bool withMipmaps, bool urgent = false);
    /// The picture, if it is decoded; never waits.
    std::optional<DecodedPicture> takeIfDone(const Texture& picture);
    /// The picture, waiting for it if need be, whether or not it was wanted. A file that cannot be
    /// decoded is reported, and is transparent.
    DecodedPicture take(const TextureRef& picture, bool withMipmaps);
    /// Waits until one of the pictures under way is done, or for at most `longest`.
    void awaitAny(Millis longest) const;
    /// Forgets every wanted picture but these. Those under way finish on their own.
    void keepOnly(const std::vector<const Texture*>& pictures);

private:
    struct Job {
        TextureRef picture;
        bool withMipmaps = false;
        bool isUrgent = false;
        std::future<DecodedPicture> result = {};

        bool isStarted() const { return result.valid(); }
        bool isDone() const;
    };

    void startMore();
    std::deque<Job>::iterator find(const Texture& picture);

    std::deque<Job> _jobs;
    /// Dropped while under way; kept until they end, since a future of a thread waits for it.
    std::vector<std::future<DecodedPicture>> _abandoned;
};

} // namespace engine
