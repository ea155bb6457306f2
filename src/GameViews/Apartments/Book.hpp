/// A book of the ship's library, read and translated, ready to be shown.
#pragma once

#include "BusinessLayer/ViewParams.hpp"

#include <string>
#include <vector>

namespace orbivane::apartments {

namespace bookIds {
inline constexpr const char* history = "History";
inline constexpr const char* zoo = "Zoo";
inline constexpr const char* manual = "Manual";
} // namespace bookIds

/// An image above a text; it may lack either.
struct BookPage {
    /// The files to try for the image, in order.
    std::vector<std::string> imagePaths = {};
    PictureSize imageSize = {};
    std::string text = {};
};

struct BookEntry {
    std::string title = {};
    std::string subTitle = {};
    BookPage page = {};
};

/// The entries in order; none for an unknown book. What the manual lacks in the player's language
/// is taken from the English one.
std::vector<BookEntry> books(const std::string& bookId);

} // namespace orbivane::apartments
