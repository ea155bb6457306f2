#include "bench/SaveTiming.hpp"

#include "support/game/TestGame.hpp"

#include <algorithm>

namespace orbivane::bench {
namespace {

constexpr int tries = 7;
/// Beside the game's own save, which stays as it was.
constexpr const char* benchFile = "BenchShip";

/// What a long game leaves in the hold: droids, ore containers and trophies, by turns.
const ObjectData heldObjects[] = {
    {.id = "1"},
    {.id = "1", .typeId = "1"},
    {.id = "6", .classKey = "beast"},
};
const char* const heldLists[] = {"soldiers", "containers", "trophies"};

void fillHold(TestGame& game, int objects) {
    for (int made = 0; made < objects; ++made) {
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

} // namespace

Millis saveAndLoadTime(int objects) {
    using Clock = std::chrono::steady_clock;
    TestGame game;
    fillHold(game, objects);
    std::vector<Millis> times;
    GameModel& model = game.model();
    const std::size_t held = heldCount(game.stock());
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Clock::time_point start = Clock::now();
        model.saves.saveObject(benchFile, game.ship().saveData());
        const auto loaded = model.objects.gameShip(model.saves.loadObject(benchFile));
        times.emplace_back(Clock::now() - start);
        if (!loaded || heldCount(loaded->stock()) != held)
            throw std::runtime_error("the saved ship did not come back whole");
    }
    std::ranges::nth_element(times, times.begin() + tries / 2);
    return times[tries / 2];
}

} // namespace orbivane::bench
