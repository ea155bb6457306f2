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
#include <set>
#include <sstream>

#include <cstdlib>
#include <thread>

#include <unistd.h>

using namespace orbivane::bench;

namespace {

namespace fs = std::filesystem;

/// Launches are short and vary, so each is measured this often and the middle one counts.
constexpr int launches = 3;
constexpr double nanosecondsPerSecond = 1e9;
constexpr double kilobytesPerMegabyte = 1024;

// The budgets, as multiples of the floor's figures.
constexpr double launchPerFloorLaunch = 3;
constexpr double passagePerFloorFrame = 2;
constexpr double workPerFloorFrame = 0.1;
constexpr double openingPerFloorFrame = 3;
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

/// The computer's load as the system averages it over the last minute: the number of threads that
/// ran or waited to run. Other work on the same cores shows in every figure, so the table says
/// how busy the computer was while it was measured.
class LoadSamples {
public:
    void take() {
        double averages[1] = {};
        if (getloadavg(averages, 1) == 1)
            _samples.push_back(averages[0]);
    }
    void print() const {
        if (_samples.empty())
            return fmt::print("the computer's load is unknown\n");
        fmt::print(
            "the computer's load, over a minute, on {} cores: {:.1f} at the start, {:.1f} at "
            "the end, {:.1f} to {:.1f} in between\n",
            std::thread::hardware_concurrency(), _samples.front(), _samples.back(),
            std::ranges::min(_samples), std::ranges::max(_samples));
    }

private:
    std::vector<double> _samples;
};

struct Floor {
    double firstFrameSeconds = 0;
    double frameMs = 0;
    double peakMegabytes = 0;
};

Floor runFloor() {
    const long long start = steadyNanoseconds();
    const Outcome outcome = run({.arguments = {programDirectory() + "/orbivane-floor"}});
    if (outcome.exitCode != 0)
        throw std::runtime_error("the floor failed: " + outcome.output);
    Floor floor{.peakMegabytes = outcome.peakMegabytes};
    std::vector<double> frames;
    std::istringstream lines(outcome.output);
    for (std::string word; lines >> word;) {
        if (word == "presented") {
            long long presented = 0;
            lines >> presented;
            floor.firstFrameSeconds = double(presented - start) / nanosecondsPerSecond;
        } else if (word == "frame") {
            double ms = 0;
            lines >> ms;
            frames.push_back(ms);
        }
    }
    floor.frameMs = median(frames);
    return floor;
}

/// The floor is run in turns with the game's work, and each figure of the game is measured
/// against the floor runs taken right before and after it, so that both meet the same load of
/// the computer, however it changes meanwhile.
class FloorRuns {
public:
    explicit FloorRuns(LoadSamples& load) : _load(load) {}

    /// Runs the floor once more, and answers the number of that run.
    std::size_t take() {
        _load.take();
        _runs.push_back(runFloor());
        return _runs.size() - 1;
    }

    /// The middle figures of the runs from `first` to `last`.
    Floor between(std::size_t first, std::size_t last) const {
        std::vector<double> firstFrames;
        std::vector<double> frames;
        std::vector<double> peaks;
        for (std::size_t number = first; number <= last; ++number) {
            firstFrames.push_back(_runs.at(number).firstFrameSeconds);
            frames.push_back(_runs.at(number).frameMs);
            peaks.push_back(_runs.at(number).peakMegabytes);
        }
        return {median(firstFrames), median(frames), median(peaks)};
    }
    Floor all() const { return between(0, _runs.size() - 1); }
    std::size_t count() const { return _runs.size(); }

private:
    LoadSamples& _load;
    std::vector<Floor> _runs;
};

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
    /// The floor's eight layers, as the floor ran beside this frame.
    double floorMs = 0;

    double ratio() const { return totalMs / floorMs; }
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

std::string readText(const std::string& file) {
    std::ifstream text(file);
    return {std::istreambuf_iterator<char>(text), {}};
}

/// Between a label and the stretch of the script that it was measured in.
constexpr char stretchMark = '@';

/// A line of a script that launches the game anew, which begins a stretch of it.
bool isLaunch(std::string_view line) {
    return line.starts_with("load ") || line.starts_with("wipe");
}

/// Plays a script with the driver, which measures the frames. With `floors`, the driver is
/// paced, and the floor runs before each stretch of the script that launches the game anew and
/// once after the last; each frame then carries the floor of the runs around its stretch.
DrivenRun drive(const std::string& script, FloorRuns* floors = nullptr) {
    const std::string frames = temporaryFile("frames");
    std::vector<std::string> arguments = {programDirectory() + "/orbivane-drive", script,
                                          "--frames", frames};
    std::set<std::string> launchLines;
    std::vector<std::size_t> floorAtStretch;
    if (floors) {
        arguments.emplace_back("--paced");
        std::istringstream lines(readText(script));
        int number = 1;
        for (std::string line; std::getline(lines, line); ++number)
            if (isLaunch(line))
                launchLines.insert(fmt::format("line {}", number));
    }
    std::function<void(const std::string&)> beforeLine;
    if (floors)
        beforeLine = [&](const std::string& said) {
            if (launchLines.contains(said))
                floorAtStretch.push_back(floors->take());
        };
    const Outcome outcome = run({.arguments = arguments, .onLine = beforeLine});
    if (outcome.exitCode != 0)
        throw std::runtime_error(script + " failed:\n" + outcome.output);
    if (floors)
        floorAtStretch.push_back(floors->take());

    DrivenRun result{.peakMegabytes = outcome.peakMegabytes};
    std::ifstream lines(frames);
    std::string label;
    for (double step = 0, paint = 0, draw = 0, residentKb = 0;
         lines >> label >> step >> paint >> draw >> residentKb;) {
        Frame frame{step, step + paint + draw, residentKb / kilobytesPerMegabyte};
        if (const auto mark = label.rfind(stretchMark); floors && mark != std::string::npos) {
            const std::size_t stretch = std::stoul(label.substr(mark + 1));
            frame.floorMs =
                floors->between(floorAtStretch.at(stretch), floorAtStretch.at(stretch + 1)).frameMs;
            label.resize(mark);
        }
        result.framesByLabel[label].push_back(frame);
    }
    fs::remove(frames);
    return result;
}

/// The screens' script, with each label marked by the stretch of the script that it lies in,
/// counted from 0 at the first launch.
std::string screensScript() {
    std::istringstream lines(readText(benchFile("screens.drive")));
    std::string script;
    int stretch = -1;
    for (std::string line; std::getline(lines, line); script += line + "\n") {
        stretch += isLaunch(line) ? 1 : 0;
        constexpr std::string_view measure = "measure ";
        if (!line.starts_with(measure) || line.starts_with("measure end"))
            continue;
        if (stretch < 0)
            throw std::runtime_error("screens.drive measures before it launches the game");
        const auto labelEnd = line.find(' ', measure.size());
        line.insert(labelEnd == std::string::npos ? line.size() : labelEnd,
                    fmt::format("{}{}", stretchMark, stretch));
    }
    std::string file = temporaryFile("screens.drive");
    std::ofstream(file) << script;
    return file;
}

std::vector<double> totals(const std::vector<Frame>& frames) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const Frame& frame : frames)
        values.push_back(frame.totalMs);
    return values;
}

std::vector<double> ratios(const std::vector<Frame>& frames) {
    std::vector<double> values;
    values.reserve(frames.size());
    for (const Frame& frame : frames)
        values.push_back(frame.ratio());
    return values;
}

struct Figure {
    std::string name;
    double measured = 0;
    double budget = 0;
    std::string unit;
    /// For a budget that is a multiple of the floor: the figure as a multiple of the floor that
    /// ran beside it, and the budget's multiple. The figure passes when the one is within the
    /// other.
    std::optional<double> ratio = {};
    double budgetRatio = 0;

    bool isMet() const { return ratio ? *ratio <= budgetRatio : measured <= budget; }
};

/// A figure whose budget is `multiple` times the floor that it met, where it is `ratio` times.
Figure againstFloor(std::string name, double measured, double ratio, double multiple,
                    std::string unit) {
    return {.name = std::move(name),
            .measured = measured,
            .budget = multiple * measured / ratio,
            .unit = std::move(unit),
            .ratio = ratio,
            .budgetRatio = multiple};
}

class Table {
public:
    void heading() const {
        fmt::print("{:<52} {:>14} {:>14} {:>16}\n", "figure", "measured", "budget",
                   "times the floor");
    }
    void reference(const std::string& name, double value, const std::string& unit,
                   std::optional<double> ratio = {}) {
        fmt::print("{:<52} {:>10.3f} {:<3}", name, value, unit);
        if (ratio)
            fmt::print(" {:>14} {:>9.2f}", "", *ratio);
        fmt::print("\n");
    }
    void add(const Figure& figure) {
        _misses += figure.isMet() ? 0 : 1;
        fmt::print("{:<52} {:>10.3f} {:<3} {:>10.3f} {:<3}", figure.name, figure.measured,
                   figure.unit, figure.budget, figure.unit);
        if (figure.ratio)
            fmt::print(" {:>9.2f} of {:<4}", *figure.ratio, figure.budgetRatio);
        else
            fmt::print(" {:>16}", "");
        fmt::print(" {}\n", figure.isMet() ? "pass" : "MISS");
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

/// The frame that opens a screen and is the longest against its floor is the figure; the longest
/// for each screen is printed after it, for reference.
void addOpenings(Table& table, const std::map<std::string, std::vector<Frame>>& labels) {
    std::map<std::string, Frame> longestByScreen;
    for (const auto& [label, frames] : labels) {
        const auto screen = openedScreen(label);
        if (!screen)
            continue;
        for (const Frame& frame : frames)
            if (const auto [longest, isNew] = longestByScreen.try_emplace(*screen, frame);
                !isNew && frame.ratio() > longest->second.ratio())
                longest->second = frame;
    }
    if (longestByScreen.empty())
        throw std::runtime_error("no screen was opened");
    Frame longest = longestByScreen.begin()->second;
    for (const auto& [screen, frame] : longestByScreen)
        longest = frame.ratio() > longest.ratio() ? frame : longest;
    table.add(againstFloor("the longest frame while a screen opens", longest.totalMs,
                           longest.ratio(), openingPerFloorFrame, "ms"));
    for (const auto& [screen, frame] : longestByScreen)
        table.reference(fmt::format("  opening the {}", screen), frame.totalMs, "ms",
                        frame.ratio());
}

/// A frame of the label, the middle one of all, in milliseconds and against the floor.
Figure medianFrame(const std::string& name, const std::vector<Frame>& frames, double multiple) {
    return againstFloor(name, median(totals(frames)), median(ratios(frames)), multiple, "ms");
}

void addScreens(Table& table, const DrivenRun& screens) {
    const auto& labels = screens.framesByLabel;
    std::vector<double> work;
    std::vector<double> workRatios;
    for (const auto& [label, frames] : labels)
        for (const Frame& frame : frames) {
            work.push_back(frame.stepMs);
            workRatios.push_back(frame.stepMs / frame.floorMs);
        }

    for (const char* screen : {"map", "battle", "runner", "shop", "hold"})
        table.add(
            medianFrame(fmt::format("a frame of the {}, median", screen), labels.at(screen), 1));
    for (const char* passage : {"tunnel", "landing"})
        table.add(medianFrame(fmt::format("a frame of the {}, median", passage), labels.at(passage),
                              passagePerFloorFrame));
    table.add(againstFloor("the game's own work in a frame, 99th percentile",
                           percentile(work, 0.99), percentile(workRatios, 0.99), workPerFloorFrame,
                           "ms"));
    addOpenings(table, labels);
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
    table.add(againstFloor("peak memory over the campaign, rendering", campaign.peakMegabytes,
                           campaign.peakMegabytes / floor.peakMegabytes, memoryPerFloorMemory,
                           "MB"));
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
    LoadSamples load;
    load.take();
    FloorRuns floorRuns(load);
    std::vector<double> launchTimes;
    std::optional<DrivenRun> screens;
    std::optional<Floor> launchFloor;
    if (parts.screens) {
        for (int attempt = 0; attempt < launches; ++attempt) {
            floorRuns.take();
            launchTimes.push_back(launchOnce(attempt));
        }
        // The first stretch of the screens begins with a floor run, which follows the last launch.
        const std::string script = screensScript();
        screens = drive(script, &floorRuns);
        fs::remove(script);
        launchFloor = floorRuns.between(0, launches);
    } else if (parts.peak) {
        for (int attempt = 0; attempt < launches; ++attempt)
            floorRuns.take();
    }

    Table table;
    Floor floor;
    if (parts.needsFloor()) {
        floor = floorRuns.all();
        table.reference(fmt::format("floor: first frame, {} runs", floorRuns.count()),
                        floor.firstFrameSeconds, "s");
        table.reference("floor: eight blended layers, median", floor.frameMs, "ms");
        table.reference("floor: peak memory", floor.peakMegabytes, "MB");
    }
    table.heading();
    if (parts.screens) {
        const double launch = median(launchTimes);
        table.add(againstFloor("launch to the opening comic's first frame", launch,
                               launch / launchFloor->firstFrameSeconds, launchPerFloorLaunch, "s"));
        addScreens(table, *screens);
    }
    if (parts.peak)
        measurePeak(table, floor);
    if (parts.growth)
        measureGrowth(table);
    if (parts.saves)
        measureSaves(table);
    load.take();
    load.print();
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
