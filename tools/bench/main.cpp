// Measures the game against a bare program on the same computer, prints each figure beside its
// budget, and fails when any is missed. It needs a display; scripts/bench gives it one.

#include "bench/Processes.hpp"
#include "bench/SaveTiming.hpp"
#include "support/TestDirectories.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>

#include <unistd.h>

using namespace orbivane::bench;

namespace {

namespace fs = std::filesystem;

/// Launches are short and vary, so each is measured this often and the middle one counts; the
/// floor twice as often.
constexpr int launches = 3;
constexpr double nanosecondsPerSecond = 1e9;
constexpr double kilobytesPerMegabyte = 1024;

// The budgets, as multiples of the floor's figures.
constexpr double launchPerFloorLaunch = 3;
constexpr double passagePerFloorFrame = 2;
constexpr double workPerFloorFrame = 0.1;
constexpr double openingPerFloorFrame = 6;
constexpr double memoryPerFloorMemory = 4;
/// Ten times the objects may take at most this many times as long.
constexpr double largeSavePerSmallSave = 12;
constexpr int smallSave = 200;
constexpr int largeSave = 2000;
/// What the allocator may keep from one visit of every screen to the next without it counting
/// as growth, in megabytes.
constexpr double memoryNoise = 4;
constexpr int visitRounds = 6;
/// Memory is looked at twice a second of play.
constexpr int visitInterval = 30;

double median(std::vector<double> values) {
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, std::size_t(share * double(values.size()))));
}

struct Floor {
    double firstFrameSeconds = 0;
    double frameMs = 0;
    double peakMegabytes = 0;
};

/// The floor is run before and after the game's frames are measured, and its figures are the
/// middle ones of all runs, so that a busy moment of the computer weighs on both alike.
struct FloorRuns {
    std::vector<double> firstFrames;
    std::vector<double> frames;
    std::vector<double> peaks;

    Floor figures() const { return {median(firstFrames), median(frames), median(peaks)}; }
};

void runFloor(FloorRuns& runs) {
    const long long start = steadyNanoseconds();
    const Outcome outcome = run({.arguments = {programDirectory() + "/orbivane-floor"}});
    if (outcome.exitCode != 0)
        throw std::runtime_error("the floor failed: " + outcome.output);
    std::vector<double> frames;
    std::istringstream lines(outcome.output);
    for (std::string word; lines >> word;) {
        if (word == "presented") {
            long long presented = 0;
            lines >> presented;
            runs.firstFrames.push_back(double(presented - start) / nanosecondsPerSecond);
        } else if (word == "frame") {
            double ms = 0;
            lines >> ms;
            frames.push_back(ms);
        }
    }
    runs.frames.push_back(median(frames));
    runs.peaks.push_back(outcome.peakMegabytes);
}

/// From the start of the process to the first frame that it shows, which is the opening comic's.
double launchOnce(int attempt) {
    const fs::path home =
        fs::temp_directory_path() / fmt::format("orbivane-bench-home-{}", attempt);
    fs::remove_all(home);
    fs::create_directories(home);
    const std::string frameLog = (home / "frames").string();
    long long presented = 0;
    const auto hasShown = [&] { return bool(std::ifstream(frameLog) >> presented); };
    const long long start = steadyNanoseconds();
    const Outcome outcome = run({.arguments = {programDirectory() + "/orbivane"},
                                 .environment = {"ORBIVANE_FRAME_LOG=" + frameLog,
                                                 "XDG_DATA_HOME=" + (home / "data").string(),
                                                 "XDG_CONFIG_HOME=" + (home / "config").string()},
                                 .isDone = hasShown});
    if (!hasShown())
        throw std::runtime_error("the game showed nothing: " + outcome.output);
    fs::remove_all(home);
    return double(presented - start) / nanosecondsPerSecond;
}

struct Frame {
    double stepMs = 0;
    double totalMs = 0;
    double residentMegabytes = 0;
};

struct DrivenRun {
    std::map<std::string, std::vector<Frame>> framesByLabel;
    double peakMegabytes = 0;
};

std::string benchFile(const std::string& name) {
    return testing_support::sourceDirectory() + "/tools/bench/" + name;
}

std::string temporaryFile(const std::string& name) {
    return (fs::temp_directory_path() / fmt::format("orbivane-bench-{}-{}", getpid(), name))
        .string();
}

/// Plays a script with the driver, which measures the frames.
DrivenRun drive(const std::string& script) {
    const std::string frames = temporaryFile("frames");
    const Outcome outcome =
        run({.arguments = {programDirectory() + "/orbivane-drive", script, "--frames", frames}});
    if (outcome.exitCode != 0)
        throw std::runtime_error(script + " failed:\n" + outcome.output);
    DrivenRun result{.peakMegabytes = outcome.peakMegabytes};
    std::ifstream lines(frames);
    std::string label;
    for (double step = 0, paint = 0, draw = 0, residentKb = 0;
         lines >> label >> step >> paint >> draw >> residentKb;)
        result.framesByLabel[label].push_back(
            {step, step + paint + draw, residentKb / kilobytesPerMegabyte});
    fs::remove(frames);
    return result;
}

std::vector<double> totals(const std::vector<Frame>& frames) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const Frame& frame : frames)
        values.push_back(frame.totalMs);
    return values;
}

struct Figure {
    std::string name;
    double measured = 0;
    double budget = 0;
    std::string unit;
};

class Table {
public:
    void reference(const std::string& name, double value, const std::string& unit) {
        fmt::print("{:<52} {:>10.3f} {:<3}\n", name, value, unit);
    }
    void add(const Figure& figure) {
        const bool isMet = figure.measured <= figure.budget;
        _misses += isMet ? 0 : 1;
        fmt::print("{:<52} {:>10.3f} {:<3} {:>10.3f} {:<3} {}\n", figure.name, figure.measured,
                   figure.unit, figure.budget, figure.unit, isMet ? "pass" : "MISS");
        std::fflush(stdout);
    }
    int misses() const { return _misses; }

private:
    int _misses = 0;
};

/// The screen that an opening's label names after its colon, as in "opening:converter"; nothing
/// for the frames of anything else.
std::optional<std::string> openedScreen(const std::string& label) {
    constexpr std::string_view opening = "opening";
    if (!label.starts_with(opening))
        return std::nullopt;
    if (label.size() == opening.size())
        return "screen";
    if (label[opening.size()] != ':')
        return std::nullopt;
    return label.substr(opening.size() + 1);
}

/// The longest of all frames that open a screen is the figure; the longest for each screen is
/// printed after it, for reference.
void addOpenings(Table& table, const Floor& floor,
                 const std::map<std::string, std::vector<Frame>>& labels) {
    std::map<std::string, double> longestByScreen;
    for (const auto& [label, frames] : labels)
        if (const auto screen = openedScreen(label); screen && !frames.empty())
            longestByScreen[*screen] =
                std::max(longestByScreen[*screen], std::ranges::max(totals(frames)));
    if (longestByScreen.empty())
        throw std::runtime_error("no screen was opened");
    double longest = 0;
    for (const auto& [screen, frame] : longestByScreen)
        longest = std::max(longest, frame);
    table.add({"the longest frame while a screen opens", longest,
               openingPerFloorFrame * floor.frameMs, "ms"});
    for (const auto& [screen, frame] : longestByScreen)
        table.reference(fmt::format("  opening the {}", screen), frame, "ms");
}

void addScreens(Table& table, const Floor& floor, const DrivenRun& screens) {
    const auto& labels = screens.framesByLabel;
    std::vector<double> work;
    for (const auto& [label, frames] : labels)
        for (const Frame& frame : frames)
            work.push_back(frame.stepMs);

    for (const char* screen : {"map", "battle", "runner", "shop", "hold"})
        table.add({fmt::format("a frame of the {}, median", screen),
                   median(totals(labels.at(screen))), floor.frameMs, "ms"});
    for (const char* passage : {"tunnel", "landing"})
        table.add({fmt::format("a frame of the {}, median", passage),
                   median(totals(labels.at(passage))), passagePerFloorFrame * floor.frameMs, "ms"});
    table.add({"the game's own work in a frame, 99th percentile", percentile(work, 0.99),
               workPerFloorFrame * floor.frameMs, "ms"});
    addOpenings(table, floor, labels);
}

/// A long game's hold, then the rounds of visits.
std::string visitsScript() {
    std::ifstream round(benchFile("visits.drive"));
    const std::string body{std::istreambuf_iterator<char>(round), {}};
    std::string script = "load bench-hold-500\ninclude resume\nwait 2s\n";
    for (int number = 1; number <= visitRounds; ++number)
        script += fmt::format("measure round-{} every {}\n{}", number, visitInterval, body);
    std::string file = temporaryFile("visits.drive");
    std::ofstream(file) << script << "measure end\n";
    return file;
}

void measurePeak(Table& table, const Floor& floor) {
    const DrivenRun campaign = drive(benchFile("campaign.drive"));
    table.add({"peak memory over the campaign, rendering", campaign.peakMegabytes,
               memoryPerFloorMemory * floor.peakMegabytes, "MB"});
}

void measureGrowth(Table& table) {
    // The first round fills the caches; from the second on, nothing should be left behind.
    const DrivenRun visits = drive(visitsScript());
    std::vector<double> afterRounds;
    for (int round = 1; round <= visitRounds; ++round)
        afterRounds.push_back(
            visits.framesByLabel.at(fmt::format("round-{}", round)).back().residentMegabytes);
    table.add({fmt::format("memory growth from visit 2 to {} of the screens", visitRounds),
               afterRounds.back() - afterRounds[1], memoryNoise, "MB"});
}

void measureSaves(Table& table) {
    const SaveTimes times = saveAndLoadTimes(smallSave, largeSave);
    const double small = times.smallHold.count();
    const double large = times.largeHold.count();
    table.reference(fmt::format("saving and loading {} objects", smallSave), small, "ms");
    table.reference(fmt::format("saving and loading {} objects", largeSave), large, "ms");
    table.add({fmt::format("{} objects against {}, times as long", largeSave, smallSave),
               large / small, largeSavePerSmallSave, "x"});
    table.reference(fmt::format("  writing {} objects onto the disk, flushed", smallSave),
                    times.smallFlush.count(), "ms");
    table.reference(fmt::format("  writing {} objects onto the disk, flushed", largeSave),
                    times.largeFlush.count(), "ms");
}

/// The parts of the benchmark, which can be run alone by naming them.
struct Parts {
    bool screens = true; ///< The launch, the frames of the screens and their openings.
    bool peak = true;    ///< The peak memory over the campaign.
    bool growth = true;  ///< The memory growth over repeated visits.
    bool saves = true;   ///< The saves of two sizes.

    bool needsFloor() const { return screens || peak; }
};

constexpr const char* usage = "usage: orbivane-bench [screens] [peak] [growth] [saves]\n"
                              "Runs the parts named, or all of them.\n";

std::optional<Parts> partsFrom(const std::vector<std::string_view>& names) {
    if (names.empty())
        return Parts{};
    Parts parts{false, false, false, false};
    for (const std::string_view name : names) {
        bool* const part = name == "screens"  ? &parts.screens
                           : name == "peak"   ? &parts.peak
                           : name == "growth" ? &parts.growth
                           : name == "saves"  ? &parts.saves
                                              : nullptr;
        if (!part)
            return std::nullopt;
        *part = true;
    }
    return parts;
}

int measure(const Parts& parts) {
    FloorRuns floorRuns;
    std::vector<double> launchTimes;
    std::optional<DrivenRun> screens;
    if (parts.needsFloor()) {
        for (int attempt = 0; attempt < launches; ++attempt) {
            runFloor(floorRuns);
            if (parts.screens)
                launchTimes.push_back(launchOnce(attempt));
        }
        if (parts.screens)
            screens = drive(benchFile("screens.drive"));
        for (int attempt = 0; attempt < launches; ++attempt)
            runFloor(floorRuns);
    }

    Table table;
    Floor floor;
    if (parts.needsFloor()) {
        floor = floorRuns.figures();
        table.reference("floor: first frame", floor.firstFrameSeconds, "s");
        table.reference("floor: eight blended layers, median", floor.frameMs, "ms");
        table.reference("floor: peak memory", floor.peakMegabytes, "MB");
    }
    fmt::print("{:<52} {:>14} {:>14}\n", "figure", "measured", "budget");
    if (parts.screens) {
        table.add({"launch to the opening comic's first frame", median(launchTimes),
                   launchPerFloorLaunch * floor.firstFrameSeconds, "s"});
        addScreens(table, floor, *screens);
    }
    if (parts.peak)
        measurePeak(table, floor);
    if (parts.growth)
        measureGrowth(table);
    if (parts.saves)
        measureSaves(table);
    if (table.misses() > 0)
        fmt::print("{} of the budgets missed\n", table.misses());
    return table.misses() > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> names(argv + 1, argv + argc);
    const auto parts = partsFrom(names);
    if (!parts) {
        const bool isAsked = names.size() == 1 && (names[0] == "--help" || names[0] == "-h");
        fmt::print(isAsked ? stdout : stderr, "{}", usage);
        return isAsked ? 0 : 2;
    }
    try {
        return measure(*parts);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orbivane-bench: {}\n", error.what());
        return 2;
    }
}
