#include "bench/SaveTiming.hpp"

#include "support/game/TestGame.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace orbivane::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int tries = 15;
/// Beside the game's own save, which stays as it was.
constexpr const char* benchFile = "BenchShip";

/// What a long game leaves in the hold: droids, ore containers and trophies, by turns.
const ObjectData heldObjects[] = {
    {.id = "1"},
    {.id = "1", .typeId = "1"},
    {.id = "6", .classKey = "beast"},
};
const char* const heldLists[] = {"soldiers", "containers", "trophies"};

void fillHold(TestGame& game, int from, int to) {
    for (int made = from; made < to; ++made) {
        const int kind = made % int(std::size(heldObjects));
        game.give(ResourceTypes::find("stock", heldLists[kind]), heldObjects[kind]);
    }
}

std::size_t heldCount(const GameModule& hold) {
    std::size_t count = 0;
    for (const char* list : heldLists)
        count += hold.objects(ResourceTypes::find("stock", list)).size();
    return count;
}

Millis middle(std::vector<Millis> times) {
    std::ranges::nth_element(times, times.begin() + std::ptrdiff_t(times.size() / 2));
    return times[times.size() / 2];
}

/// A folder beside the program's, which lies on a disk, unlike the game's test documents.
class DiskFolder {
public:
    DiskFolder()
        : _path(fs::path(engine::programDirectory()).parent_path() /
                fmt::format("bench-saves-{}", getpid())) {
        fs::create_directories(_path);
    }
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;
    ~DiskFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    std::string file(std::string_view name) const { return (_path / name).string(); }

private:
    fs::path _path;
};

/// One ship's save, timed as the game makes it when the ship has changed since the last one.
class SaveTrial {
public:
    SaveTrial(GameModel& model, const GameShip& ship, std::string file)
        : _model(model), _ship(ship), _file(std::move(file)), _held(heldCount(ship.stock())) {
        saveAndLoad(); // what the first time reads and builds for good
    }

    void run() {
        makeStale();
        const Clock::time_point start = Clock::now();
        const auto loaded = saveAndLoad();
        _times.emplace_back(Clock::now() - start);
        if (!loaded || heldCount(loaded->stock()) != _held)
            throw std::runtime_error("the saved ship did not come back whole");
    }

    /// The same content written onto a disk, with its flushes.
    void flushOnto(const DiskFolder& disk) {
        const std::string content = encodeRecord(_ship.saveData());
        const Clock::time_point start = Clock::now();
        if (const auto error = engine::writeFile(disk.file(_file), content))
            throw std::runtime_error("the disk refused a save: " + error->describe());
        _flushes.emplace_back(Clock::now() - start);
    }

    Millis time() const { return middle(_times); }
    Millis flushTime() const { return middle(_flushes); }

private:
    std::shared_ptr<GameShip> saveAndLoad() {
        _model.saves.saveObject(_file, _ship.saveData());
        return _model.objects.gameShip(_model.saves.loadObject(_file));
    }

    /// An unchanged ship is not written again, so the file on disk must differ from the ship,
    /// as it does after any change: here in its last character, so that the comparison reads
    /// it all.
    void makeStale() const {
        const engine::Files& files = engine::files();
        std::string content = files.read(engine::Directory::documents, _file).value_or("");
        if (content.empty())
            throw std::runtime_error("the save was not written");
        content.back() = content.back() == 'A' ? 'B' : 'A';
        if (const auto error = files.write(_file, content))
            throw std::runtime_error("the save could not be made stale: " + error->describe());
    }

    GameModel& _model;
    const GameShip& _ship;
    std::string _file;
    std::size_t _held;
    std::vector<Millis> _times;
    std::vector<Millis> _flushes;
};

} // namespace

SaveTimes saveAndLoadTimes(int smallHold, int largeHold) {
    TestGame game;
    GameModel& model = game.model();
    fillHold(game, 0, smallHold);
    // The small hold is kept apart as it was saved; the game's own ship grows on.
    const auto smallShip = model.objects.gameShip(game.ship().saveData());
    fillHold(game, smallHold, largeHold);

    SaveTrial small(model, *smallShip, std::string(benchFile) + "Small");
    SaveTrial large(model, game.ship(), std::string(benchFile) + "Large");
    const DiskFolder disk;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Each goes first every other time, so that neither always follows the other.
        SaveTrial& first = attempt % 2 ? large : small;
        SaveTrial& second = attempt % 2 ? small : large;
        first.run();
        second.run();
        first.flushOnto(disk);
        second.flushOnto(disk);
    }
    return {small.time(), large.time(), small.flushTime(), large.flushTime()};
}

} // namespace orbivane::bench
