/// Many captioned pictures on one page, so that art can be judged side by side.
#pragma once

#include "bake/art/Bitmap.hpp"

namespace bake {

struct ContactSheetOptions {
    /// Pictures are shrunk until their longer side fits this many pixels.
    int cell = 256;
    int width = 1600;
    /// As "rrggbb".
    std::string background = "4c4f7c";
};

class ContactSheet {
public:
    explicit ContactSheet(ContactSheetOptions options) : _options(std::move(options)) {}

    void add(const Bitmap& picture, const std::string& caption);
    /// The next picture starts a row.
    void endRow();

    Bitmap draw() const;

private:
    struct Entry {
        Bitmap picture;
        std::string caption;
        PixelBox box;
    };

    ContactSheetOptions _options;
    std::vector<Entry> _entries;
    PixelBox _row; ///< What the row being filled has taken so far.
};

} // namespace bake
