/*
 * Builds the fixture's engine on a temporary resource directory and turns problems nobody took
 * into test failures. The fonts must be linked before the engine is constructed, which works
 * because `resources` is declared ahead of `engine` and `withFonts` runs in the initialiser.
 */
#include "Engine/EngineTest.hpp"

#include "support/TestDirectories.hpp"

#include <cmath>
#include <filesystem>

namespace engine {
namespace {

Environment withFonts(const std::string& directory) {
    // The target is made absolute because a relative link would be resolved from the temporary
    // directory.
    std::filesystem::create_directory_symlink(
        std::filesystem::absolute(testing_support::resourceDirectory() + "/fonts"),
        directory + "/fonts");
    return {.resourceDirectory = directory};
}

} // namespace

EngineTest::EngineTest() : engine(withFonts(resources.path())) {
    diagnostics().setQuiet(true);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

void EngineTest::drawPicture(const std::string& path, int width, int height,
                             const std::function<Color(Vec2)>& colorAt) const {
    Pixels pixels{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color c =
                colorAt({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)});
            // Colours are stored multiplied by their alpha: white at half alpha gives four bytes
            // of 128.
            for (const float share : {c.r * c.a, c.g * c.a, c.b * c.a, c.a})
                pixels.bytes.push_back(std::uint8_t(std::lround(share * 255)));
        }
    pixels.savePng(resources.path() + "/" + path);
}

std::vector<std::string> EngineTest::takeProblems() {
    std::vector<std::string> subjects;
    for (const Problem& problem : diagnostics().problems())
        subjects.push_back(problem.subject);
    // Cleared so that the destructor finds only problems that came up later.
    diagnostics().clear();
    return subjects;
}

} // namespace engine
