/// Decodes the picture files that a frame is about to need, a few at a time on threads of their
/// own, so that a screen that opens with many new pictures waits for the slowest of them rather
/// than for all of them in a row.
#pragma once

#include "Engine/Display/Texture.hpp"

#include <deque>
#include <future>

namespace engine {

class PictureDecoder {
public:
    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Starts on these pictures, which are asked for in this order.
    void expect(std::vector<TextureRef> pictures);
    /// A picture's pixels, as `Pixels::load` gives them, whether or not they were expected.
    Pixels take(const Texture& picture);
    /// Forgets what was expected and not taken.
    void clear();

private:
    struct Job {
        TextureRef picture;
        std::future<Pixels> pixels;
    };

    void startMore();

    std::deque<Job> _running;
    std::deque<TextureRef> _waiting;
};

} // namespace engine
