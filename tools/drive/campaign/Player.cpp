/*
 * Acts on the game through the session's controls, and answers short questions about what the
 * player holds. A press looks for its control for up to `patience` and ends in a `Miss` if none
 * comes, and `open` adds a wait for the expected screen. The free functions read the game model
 * anew on each call, so a decision taken after a press sees what the press changed.
 */
#include "drive/campaign/Player.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Screen.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

constexpr Millis patience = 4s;

} // namespace

void Player::press(const std::string& control, std::size_t place) {
    const auto found = session.lookFor(control, place, patience);
    if (!found)
        throw Miss(fmt::format("no control \"{}\" came within reach", control));
    session.tap(found->point);
}

void Player::open(const std::string& control, ViewName view) {
    press(control);
    const auto shows = [](ViewName wanted) {
        const gameui::Screen* top = gameui::topScreen();
        return top != nullptr && top->viewName() == wanted &&
               !engine::Engine::current().scenes().isChanging();
    };
    // A dialog ends the wait as well, so an unexpected one is reported at once instead of using up
    // the patience.
    session.runUntil([&] { return shows(view) || shows(views::dialog); }, patience);
    if (!shows(view))
        throw Miss(fmt::format("\"{}\" did not open {}", control, view));
}

void Player::waitFor(const std::string& what, Millis span) {
    note("waits for " + what);
    // The span is skipped while the game is suspended, so it passes for the game as time away.
    session.game().suspend();
    session.game().skip(span);
    session.game().resume();
    // The game notices at its clock's next tick.
    session.run(1s);
    log.countWaiting(span);
}

void Player::note(const std::string& decision) const {
    if (_options.isVerbose)
        fmt::print("{:2} {:4.0f}e {:4.0f}f {:4.0f}me {:4.0f}mi  {}\n", systemNumber(),
                   held(features::energy), held(features::food), held(features::metals),
                   held(features::minerals), decision);
}

void Player::noteBattle(bool isWon) {
    note(isWon ? "wins" : "loses");
    log.countBattle(isWon);
    isOutgunned = !isWon;
}

const ObjectList& aboard(ResourceType list) {
    return game().getShip()->stock().objects(list);
}

// Costs are negative amounts: with 30 held, a part of -25 leaves 5 and passes, and -35 fails. A
// resource that the price does not name counts as affordable as long as its amount is not below 0.
bool canPay(const Resources& price) {
    return std::ranges::all_of(mainResourceTypes, [&price](ResourceType type) {
        return held(type) + amountOf(price, type) >= 0;
    });
}

int systemNumber() {
    return std::stoi(game().events.space.planetSystemId.value_or("0"));
}

} // namespace orbivane::drive::campaign
