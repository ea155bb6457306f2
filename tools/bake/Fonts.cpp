#include "bake/Fonts.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

struct Family {
    std::string package;
    std::string folder;
    std::vector<std::string> files;
};

const std::vector<Family> families = {
    {"fonts-play", "play", {"Play-Regular.ttf"}},
    {"fonts-roboto-unhinted", "roboto/unhinted", {"RobotoCondensed-Bold.ttf"}},
    {"fonts-nanum", "nanum", {"NanumGothic.ttf", "NanumGothicBold.ttf"}},
};

Job copyJob(const Family& family, const Path& file, const std::string& name) {
    std::error_code ignored;
    const auto size = std::filesystem::file_size(file, ignored);
    return {.source = "package " + family.package,
            .outputs = {"fonts/" + name},
            .key = Cache::keyOf(fmt::format("{} {}", file.string(), size)),
            .make = [file] { return Products{readFile(file)}; }};
}

} // namespace

void addFontJobs(std::vector<Job>& jobs) {
    for (const Family& family : families) {
        for (const std::string& file : family.files)
            jobs.push_back(
                copyJob(family, Path("/usr/share/fonts/truetype") / family.folder / file, file));
        // Slim system images leave the documentation of packages out.
        const Path licence = Path("/usr/share/doc") / family.package / "copyright";
        if (std::filesystem::exists(licence))
            jobs.push_back(copyJob(family, licence, family.package + "-licence.txt"));
    }
}

} // namespace bake
