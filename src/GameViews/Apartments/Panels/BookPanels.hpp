/// A book's list of entries and its page, for the library and the book reader.
#pragma once

#include "GameViews/Apartments/Book.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::apartments {

class TileList;

/// The tiles are named "entry1", "entry2" and so on.
void showBookEntries(TileList& list, std::vector<BookEntry> entries,
                     std::function<void(const BookPage&)> onChosen);

/// An image too wide for the box is scaled down; without an image the text starts at the top.
void addBookPage(Group& group, Bounds box, const BookPage& page);

} // namespace orbivane::apartments
