/// A small content folder that a test fills, bakes and inspects.
#pragma once

#include "Engine/Core/Files.hpp"
#include "bake/Bakery.hpp"

#include <gmock/gmock.h>

namespace bake {

// Each test gets its own root, with `content`, `cache` and `out` side by side in it.
class Workshop : public testing::Test {
protected:
    void write(const std::string& file, const std::string& text) const {
        writeFile(root() / "content" / file, text);
    }
    void writeSvg(const std::string& file, const std::string& inside) const {
        write(file, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + inside + "</svg>");
    }

    /// Bakes, leaving the faults in `errors`.
    OvenTally bake(std::vector<std::string> only = {}) {
        // The report and the bakery are new on each call. Only the files on disk link one bake to
        // the next, and `errors` holds the faults of the latest bake alone.
        Report report;
        const BakeOptions options{.content = root() / "content",
                                  .cache = root() / "cache",
                                  .oven = {out(), 2, std::move(only)},
                                  .skipsChecks = true};
        const OvenTally tally = Bakery(options, report).bake();
        errors = report.errors();
        return tally;
    }

    // A failed assertion leaves only this helper; the calling test goes on.
    void bakeCleanly() {
        bake();
        ASSERT_THAT(errors, testing::IsEmpty());
    }

    Path root() const { return _folder.path(); }
    Path out() const { return root() / "out"; }
    Bitmap image(const std::string& path) const {
        return Bitmap::decode(readFile(out() / "GameResources" / path));
    }

    std::vector<std::string> errors;

private:
    engine::TemporaryDirectory _folder;
};

// Opaque colours as alpha, red, green and blue, a byte each from the top.
inline constexpr std::uint32_t red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;

} // namespace bake
