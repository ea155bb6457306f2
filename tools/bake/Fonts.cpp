#include "bake/Fonts.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

struct Family {
    std::string package;
    std::string folder;
    std::vector<std::string> files;
    /// The licence of the font files when the package's copyright only names it, as the text
    /// that the system keeps once for all packages: the game's tree takes it along.
    std::string namedLicence = {};
};

const std::vector<Family> families = {
    {"fonts-play", "play", {"Play-Regular.ttf"}},
    {"fonts-roboto-unhinted", "roboto/unhinted", {"RobotoCondensed-Bold.ttf"}, "Apache-2.0"},
    {"fonts-nanum", "nanum", {"NanumGothic.ttf"}},
    // As heavy as Roboto Condensed Bold, beside which it draws the Hangul of labels and buttons.
    {"fonts-nanum-extra", "nanum", {"NanumGothicExtraBold.ttf"}},
};

/// One output made of some files, one after the other.
Job copyJob(const Family& family, const std::vector<Path>& files, const std::string& name) {
    std::string recipe;
    for (const Path& file : files) {
        std::error_code ignored;
        recipe += fmt::format("{} {}\n", file.string(), std::filesystem::file_size(file, ignored));
    }
    return {.source = "package " + family.package,
            .outputs = {"fonts/" + name},
            .key = Cache::keyOf(recipe),
            .make = [files] {
                std::string content;
                for (const Path& file : files)
                    content += (content.empty() ? "" : "\n") + readFile(file);
                return Products{content};
            }};
}

} // namespace

void addFontJobs(std::vector<Job>& jobs) {
    for (const Family& family : families) {
        for (const std::string& file : family.files)
            jobs.push_back(
                copyJob(family, {Path("/usr/share/fonts/truetype") / family.folder / file}, file));
        // Slim system images leave the documentation of packages out.
        std::vector<Path> licence = {Path("/usr/share/doc") / family.package / "copyright"};
        if (!family.namedLicence.empty())
            licence.push_back(Path("/usr/share/common-licenses") / family.namedLicence);
        if (std::ranges::all_of(licence,
                                [](const Path& file) { return std::filesystem::exists(file); }))
            jobs.push_back(copyJob(family, licence, family.package + "-licence.txt"));
    }
}

} // namespace bake
