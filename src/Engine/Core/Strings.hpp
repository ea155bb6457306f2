/// Everyday operations on text, and those that must count UTF-8 characters in place of bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The runs between separators, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char separator);

/// Whether the text fits a pattern in which `*` stands for any run of characters.
bool matchesGlob(std::string_view pattern, std::string_view text);

namespace utf8 {

/// A broken sequence decodes as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);

/// Up to `count` characters from the one at `first`, counted from 0.
std::string slice(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

/// The canonical forms: a letter and its marks as one character where there is one, or apart.
std::string composed(std::string_view text);
std::string decomposed(std::string_view text);

std::string upper(std::string_view text);
std::string lower(std::string_view text);

} // namespace utf8
} // namespace engine
