/// Reads PNG and JPEG files straight into a picture's bytes, so that a large picture is in memory
/// only once while it is decoded: several are decoded at a time as a screen opens.
#pragma once

#include "Engine/Display/Texture.hpp"

namespace engine::picture_files {

/// Whether the file starts as a PNG or a JPEG does; false when it cannot be read.
bool isPng(const std::string& file);
bool isJpeg(const std::string& file);

/// Straight (not premultiplied) RGBA, top row first. Throw std::runtime_error, naming the file,
/// when it cannot be read or is damaged.
Pixels readPng(const std::string& file);
Pixels readJpeg(const std::string& file);

} // namespace engine::picture_files
