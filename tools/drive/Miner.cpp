/*
 * Waits until an ore run is the top screen, then taps the middle of the screen whenever the run
 * reports something aimed at, and otherwise steps the game.
 */
#include "drive/Miner.hpp"

#include "GameViews/Runner/RunnerView.hpp"
#include "Utils/Constants.hpp"
#include "drive/Words.hpp"

namespace orbivane::drive {
namespace {

constexpr Millis longestRun = 30min;

// Null once another screen is on top, which ends the mining.
const runner::RunnerView* runOnTop() {
    return dynamic_cast<const runner::RunnerView*>(gameui::topScreen());
}

} // namespace

void mineUntilInterrupted(Session& session) {
    if (!session.runUntil([] { return runOnTop() != nullptr; }))
        throw Failure("no ore run began");
    for (Millis spent{}; runOnTop(); spent += engine::stepTime) {
        if (spent > longestRun)
            throw Failure("the ore run does not end");
        if (runOnTop()->aimedAt())
            session.tap({centerX, centerY});
        else
            session.step();
    }
}

} // namespace orbivane::drive
