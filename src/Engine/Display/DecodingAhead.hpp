/// A picture's pixels, being decoded on another thread ahead of its first drawing.
#pragma once

#include "Engine/Display/Texture.hpp"

#include <future>
#include <thread>

namespace engine {

class DecodingAhead {
public:
    explicit DecodingAhead(const std::string& file);

    /// Waits for them, once; throws the decoder's error.
    Pixels take() { return _pixels.get(); }

private:
    std::future<Pixels> _pixels;
    std::jthread _decoder; ///< Last, so that it has ended before the pixels go.
};

} // namespace engine
