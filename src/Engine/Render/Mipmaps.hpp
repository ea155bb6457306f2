/// The smaller copies of a picture that a texture drawn below its size is sampled from, made on
/// the processor so that a worker thread can make them while the screen is still being prepared.
#pragma once

#include "Engine/Display/Texture.hpp"

namespace engine {

/// Each level half the size of the one before it, rounded down, until 1 by 1. Each pixel is
/// filtered from the level above as the software device makes its own mipmaps: to the last bit
/// for even sides, and within one step of rounding for a few odd ones, so that a picture looks
/// the same whichever side made them. Premultiplied colours average correctly.
std::vector<Pixels> mipmapLevels(const Pixels& picture);

} // namespace engine
