/// Reading, writing, listing and matching files: what every stage of the bake stands on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// The whole file. Throws when it cannot be read.
std::string readFile(const Path& file);

/// Writes through a temporary file and a rename, so that no reader ever sees half a file.
void writeFile(const Path& file, std::string_view bytes);

/// The files below `root / folder` that end in `suffix`, sorted, as paths relative to `root`.
std::vector<std::string> listFiles(const Path& root, const std::string& folder,
                                   std::string_view suffix);

/// Where a file called `name` would be in each folder above `file`, outermost first.
std::vector<std::string> filesAbove(const std::string& file, const std::string& name);

/// Shell-style matching in which "*" also crosses "/".
bool matches(const std::string& pattern, const std::string& text);
bool matchesAny(const std::vector<std::string>& patterns, const std::string& text);

/// "rigs/soldiers/lancer.svg" without "rigs/" and ".svg".
std::string between(std::string_view text, std::string_view prefix, std::string_view suffix);

/// The blank-separated words of a text.
std::vector<std::string> words(std::string_view text);
std::vector<std::string> lines(std::string_view text);

/// The number that the whole word spells. Throws otherwise.
float toNumber(std::string_view word);
bool isNumber(std::string_view word);

} // namespace bake
