/*
 * Loads PNG and JPEG pictures into byte buffers, writes them to PNG and finds out where a picture
 * is visible. Colours are kept multiplied by their alpha: load brings PNG pixels into that form
 * and savePng divides it out again. The visibility scans read the last channel of a pixel as its
 * opacity, so they treat one and four channels alike. For shownParts, one pass marks the cells of
 * a grid and a second joins the marked cells into boxes.
 */
#include "Engine/Display/Texture.hpp"

#include "Engine/Display/PictureFiles.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Call it right after the SDL call that made the surface, since the message comes from SDL's
// latest error. The returned owner frees the surface on every way out of the caller, a throw
// included.
Surface require(SDL_Surface* surface, const std::string& file) {
    if (!surface)
        throw std::runtime_error(file + ": " + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// Works in place on four bytes a pixel, so the size must be a multiple of four or the pointer
// would step past the end. Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 +
// 127) / 255 = 2, where plain division would give 1.
void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4)
        if (pixel[3] != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
}

/// Square cells laid over a picture, row by row, each marked or not.
struct CellGrid {
    int columns = 0;
    int rows = 0;
    std::vector<bool> isShown = {};
};

/// Whether the pixel is not wholly transparent.
bool isShownAt(const Pixels& pixels, int x, int y) {
    const std::size_t pixel = std::size_t(y) * pixels.width + x;
    return pixels.bytes[pixel * pixels.channels + pixels.channels - 1] != 0;
}

/// The cells that hold a pixel that is not wholly transparent, or lie next to one.
CellGrid shownCells(const Pixels& pixels, int cell) {
    const int width = pixels.width;
    const int height = pixels.height;
    // Rounded up, so that a partly filled cell at the right or bottom edge counts: 100 pixels in
    // cells of 32 make 4 columns, the last of them 4 pixels wide. The cell size must be above 0.
    CellGrid grid{(width + cell - 1) / cell, (height + cell - 1) / cell};
    grid.isShown.assign(std::size_t(grid.columns) * grid.rows, false);
    // Which cells a shown pixel touches, itself or through a neighbour that filtering reads.
    std::vector<bool> rowTouches(static_cast<std::size_t>(grid.columns), false);
    for (int y = 0; y < height; ++y) {
        std::fill(rowTouches.begin(), rowTouches.end(), false);
        bool isAnyShown = false;
        for (int x = 0; x < width; ++x) {
            if (!isShownAt(pixels, x, y))
                continue;
            isAnyShown = true;
            // A shown pixel at x = 31 with cells of 32 marks columns 0 and 1, because its
            // neighbour 32 lies in the next one. Clamping keeps the neighbours of edge pixels
            // inside the grid.
            for (const int near : {x - 1, x, x + 1})
                rowTouches[std::clamp(near, 0, width - 1) / cell] = true;
        }
        // The columns found are written for the rows above and below too, which also covers the
        // diagonal neighbours.
        for (const int near : {y - 1, y, y + 1})
            for (int column = 0; isAnyShown && column < grid.columns; ++column)
                if (rowTouches[column])
                    grid.isShown[std::size_t(std::clamp(near, 0, height - 1) / cell) *
                                     grid.columns +
                                 column] = true;
    }
    return grid;
}

/// Boxes that tile the marked cells: runs along the rows, carried down while the rows below repeat
/// them.
std::vector<Bounds> joinedCells(const CellGrid& grid, int cell, int width, int height) {
    struct Run {
        int first = 0;
        int end = 0;
        int top = 0; ///< The first row of cells that it spans.
    };
    // For the row just past the grid this gives no runs, which joinedCells relies on to finish its
    // last boxes.
    const auto runsOf = [&](int row) {
        std::vector<Run> runs;
        for (int column = 0; row < grid.rows && column < grid.columns; ++column) {
            if (!grid.isShown[std::size_t(row) * grid.columns + column])
                continue;
            if (!runs.empty() && runs.back().end == column)
                ++runs.back().end;
            else
                runs.push_back({column, column + 1, row});
        }
        return runs;
    };
    std::vector<Bounds> parts;
    std::vector<Run> open;
    // Goes one row past the last: a box is written when the row below fails to repeat its run, so
    // runs that reach the bottom need this empty row. With cells of 32, columns 1 and 2 marked in
    // rows 0 and 1 give, at row 2, the box from (32, 0) to (96, 64).
    for (int row = 0; row <= grid.rows; ++row) {
        std::vector<Run> runs = runsOf(row);
        // A run under one of the same columns carries it further down.
        for (const Run& above : open) {
            // Both ends must agree. A run that grows or shrinks closes the box above and starts a
            // new one, which keeps the boxes from overlapping.
            const auto same = std::ranges::find_if(runs, [&](const Run& run) {
                return run.first == above.first && run.end == above.end;
            });
            if (same != runs.end())
                same->top = above.top;
            else
                parts.push_back({float(above.first * cell), float(above.top * cell),
                                 float(std::min(above.end * cell, width)),
                                 float(std::min(row * cell, height))});
        }
        open = std::move(runs);
    }
    return parts;
}

} // namespace

Pixels Pixels::load(const std::string& file) {
    if (picture_files::isPng(file)) {
        Pixels pixels = picture_files::readPng(file);
        // Relies on readPng delivering four channels, as premultiply steps by four bytes.
        premultiply(pixels.bytes);
        return pixels;
    }
    if (picture_files::isJpeg(file))
        return picture_files::readJpeg(file); // Opaque.
    throw std::runtime_error(file + ": missing, or no PNG or JPEG file");
}

Pixels Pixels::loadOnWorkerThread(const std::string& file) {
    // SDL keeps an error message for each thread that met one, and frees it by itself only for
    // the threads that it started.
    try {
        Pixels pixels = load(file);
        SDL_TLSCleanup();
        return pixels;
    } catch (...) {
        SDL_TLSCleanup();
        throw;
    }
}

// Throws when the bytes do not match the size, before anything is written, and also when SDL
// cannot make the surface or save the file.
void Pixels::savePng(const std::string& file) const {
    requireWhole();
    const Surface surface =
        require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), file);
    // One pointer runs through all rows without looking at the pitch, which holds because rows of
    // 32-bit pixels need no padding. RGBA32 means the byte order r, g, b, a on every platform.
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = at(x, y);
            // Undoes the multiplication by alpha: 100 at alpha 128 becomes 25500 / 128 = 199.
            // Alpha 0 is handled apart to avoid dividing by it, and the limit of 255 catches a
            // channel larger than its alpha.
            for (const int channel : {r, g, b})
                *out++ = std::uint8_t(a == 0 ? 0 : std::min(255, channel * 255 / a));
            *out++ = std::uint8_t(a);
        }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(file + ": " + SDL_GetError());
}

// Expects x below the width, since the range check is on the byte index and not on the column. A
// one-channel value is repeated four times, which reads as white already multiplied by that alpha.
std::array<int, 4> Pixels::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at((std::size_t(y) * width + x) * channels);
    if (channels == 1)
        return {*pixel, *pixel, *pixel, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Pixels::isOpaque() const {
    for (std::size_t alpha = channels - 1; alpha < bytes.size(); alpha += channels)
        if (bytes[alpha] != 255)
            return false;
    return true;
}

// The right and bottom edges are exclusive. Rows are trimmed first, so that the search for columns
// skips the clear rows above and below.
Bounds Pixels::shownBox() const {
    const auto isShown = [this](int x, int y) { return isShownAt(*this, x, y); };
    int top = 0;
    int bottom = height;
    const auto isRowShown = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (isShown(x, y))
                return true;
        return false;
    };
    while (top < bottom && !isRowShown(top))
        ++top;
    while (bottom > top && !isRowShown(bottom - 1))
        --bottom;
    // Each row is read from either end only as far as the columns found so far.
    int left = width;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        // The left edge can only move left: once a row has set it to 10, later rows test columns 0
        // to 9. The right edge works the same way from the other end.
        for (int x = 0; x < left; ++x)
            if (isShown(x, y)) {
                left = x;
                break;
            }
        for (int x = width - 1; x >= right; --x)
            if (isShown(x, y)) {
                right = x + 1;
                break;
            }
    }
    // In a wholly clear picture the top climbs to the bottom, while left and right still hold
    // their starting values, which form no box.
    if (top == bottom)
        return {};
    return {float(left), float(top), float(right), float(bottom)};
}

std::vector<Bounds> Pixels::shownParts(int cell) const {
    return joinedCells(shownCells(*this, cell), cell, width, height);
}

// Keeps the highest alpha of each cell, not the mean, so one opaque pixel makes its cell 255.
// Texture::opacityAt builds its grid from this.
std::vector<std::uint8_t> Pixels::opacities(int cell) const {
    const int columns = (width + cell - 1) / cell;
    const int rows = (height + cell - 1) / cell;
    std::vector<std::uint8_t> most(std::size_t(columns) * rows, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t pixel = std::size_t(y) * width + x;
            std::uint8_t& cellMost = most[std::size_t(y / cell) * columns + x / cell];
            cellMost = std::max(cellMost, bytes[pixel * channels + channels - 1]);
        }
    return most;
}

// The signs are tested before the cast to an unsigned type, which would turn a negative size into
// a huge one. A picture of 10 by 10 with four channels must hold exactly 400 bytes.
void Pixels::requireWhole() const {
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 4) ||
        bytes.size() != std::size_t(width) * height * channels)
        throw std::invalid_argument("a picture's bytes do not match its size");
}

} // namespace engine
