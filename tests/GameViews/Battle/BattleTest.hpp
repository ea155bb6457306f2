/// A new game with a battle on a fake stage, and short ways to lay one out and play it.
#pragma once

#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/FakeStage.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::battle {

/// A unit of a layout: {"gray", "5", {6, 3}}.
struct Piece {
    std::string kind;
    std::string id;
    Position at;
    /// Further "params", as JSON.
    std::string params = "{}";
};

/// A rooted plant with much life and a reach of 2, which keeps a battle going.
inline Piece post(Position at = {6, 1}) {
    return {"flora", "1", at, R"({"features": {"life": 500}})"};
}

struct Layout {
    /// Put into the hold and on the board. Without any, the placement opens.
    std::vector<Piece> army = {};
    /// Those of the kind "tiles" become unit-tiles.
    std::vector<Piece> enemies = {};
    std::vector<std::pair<std::string, Position>> squares = {};
    /// The usual one has no ship, and a back button.
    std::string map = "graypomp";
    std::string gameType = "single";
    /// The conditions that led to the battle, as JSON.
    std::string circs = "[]";
};

class BattleTest : public GameTest {
protected:
    using GameTest::GameTest;
    void TearDown() override { closeBattle(); }

    // Opening. The first unit of a given army opens the round.
    void open(const Layout& layout);
    void open(std::shared_ptr<GameEvent> battleEvent);
    void closeBattle();
    /// Kills the game, and opens the battle that its save holds.
    void resumeAfterRestart();
    void emptyHold();

    // Looking
    Battle& rules() { return battle->battle(); }
    /// Whoever stands or fell there.
    TileUnit& at(Position position);
    TileData& square(Position position) { return rules().board.tileAtPosition(position); }
    std::vector<Position> marked(Marks::Flag flag);
    double mission(ResourceType counter) { return hero().currentValue(counter); }
    /// "33/4" for a dialog, else the name of the view.
    std::vector<std::string> opened() const;

    // Rigging
    /// All its weapons deal exactly that, always hit, and it never attacks twice.
    void arm(TileUnit& unit, int damage);
    void afflict(TileUnit& unit, WeaponEffect effect, double damagePercent = 0, int turns = 9);

    // Playing; each runs on until the player is asked again, or the battle is settled
    void settle();
    void tap(Position position);
    void shoot(Position position);
    void wait();
    /// Ends the activation of each unit of the player until that round begins.
    void passUntilRound(int round);
    /// Lets the driver's player play to the end. It fights on after an alarm, and leaves a battle
    /// that drags on.
    void playOut();
    /// Kills all of one side, and lets the battle notice.
    void wipeOut(Side side);
    void answer(std::string_view key);

    std::shared_ptr<GameEvent> event;
    std::unique_ptr<FakeStage> stage;
    std::unique_ptr<BattleViewModel> battle;
    std::vector<ShowRequest> requests;
};

void PrintTo(const Position& position, std::ostream* out);
void PrintTo(const Hp& hp, std::ostream* out);

} // namespace orbivane::battle
