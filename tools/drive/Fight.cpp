#include "drive/Fight.hpp"

#include "Engine/Engine.hpp"
#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Battle/Board/TileView.hpp"
#include "GameViews/Battle/Controls/ArrangeWindow.hpp"
#include "drive/BattlePlayer.hpp"
#include "drive/Words.hpp"

#include <fmt/core.h>

namespace orbivane::drive {
namespace {

/// No battle takes this many: the player and the screen disagree about a move.
constexpr int touchesAtMost = 3000;
/// A crowd of enemies may take several turns in a row.
constexpr Millis longestEnemyTurn = 300s;

/// Null under a window, and while the scene changes.
const battle::BattleView* battleInPlay() {
    if (engine::Engine::current().scenes().isChanging())
        return nullptr;
    return dynamic_cast<const battle::BattleView*>(gameui::topScreen());
}

std::string controlFor(const BattleMove& move) {
    using enum BattleMove::Kind;
    switch (move.kind) {
    case place:
        return battle::recruitName(*move.unit);
    case start:
        return "startBattle";
    case pickWeapon:
        return "weapon" + std::to_string(move.weapon);
    case tapSquare:
        return battle::squareName(move.square);
    case wait:
        return "wait";
    case shipGun:
        return "gun";
    case shipSupport:
        return std::string(move.support);
    case leave:
        return "back";
    }
    return {};
}

void make(Session& session, const BattleMove& move) {
    const Vec2 point = session.awaitControl(controlFor(move)).point;
    if (move.kind == BattleMove::Kind::place)
        session.drag(point, findPlace(battle::squareName(move.square)).value());
    else
        session.tap(point);
}

/// Looks at the battle every few steps, from one touch to the next and through every walk, shot,
/// message and notice between, and fails at the first thing that hides what the player reads.
class CoveringWatch {
public:
    explicit CoveringWatch(Session& session) : _session(session) {
        _session.afterStep = [this] { look(); };
    }
    CoveringWatch(const CoveringWatch&) = delete;
    CoveringWatch& operator=(const CoveringWatch&) = delete;
    ~CoveringWatch() { _session.afterStep = nullptr; }

private:
    /// A message or a notice stands for two seconds; looking at a full board costs far more than
    /// a step.
    static constexpr int stepsBetweenLooks = 20;

    void look() {
        // A unit dragged onto the board lies over whatever it passes, as a finger does.
        const bool isDragging = engine::Engine::current().touches().isDown();
        if (++_steps % stepsBetweenLooks != 0 || isDragging || battleInPlay() == nullptr)
            return;
        if (const std::string report = describeCoverings(); !report.empty())
            throw Failure(fmt::format("after {} touches, {:.2f} s later:\n{}", _session.touches(),
                                      _steps * engine::stepTime / 1s, report));
    }

    Session& _session;
    long _steps = 0;
};

} // namespace

void playBattle(Session& session, std::optional<int> touches, bool watchesCoverings) {
    if (!session.runUntil(battleInPlay))
        throw Failure("there is no battle to fight");
    std::optional<CoveringWatch> watch;
    if (watchesCoverings)
        watch.emplace(session);
    const auto isOver = [] {
        return battleInPlay() == nullptr || (battleInPlay()->find("result") != nullptr);
    };
    const auto isGuided = [] { return battleInPlay()->find("guide") != nullptr; };

    for (int made = 0; made != touches; ++made) {
        if (made == touchesAtMost)
            throw Failure("the battle gets nowhere");
        std::optional<BattleMove> move;
        const auto isMyTurn = [&] {
            return isOver() || isGuided() || (move = nextBattleMove(battleInPlay()->model()));
        };
        if (!session.runUntil(isMyTurn, longestEnemyTurn))
            throw Failure("the battle stands still");
        if (isOver())
            return;
        if (move)
            make(session, *move);
        else
            session.tap(session.awaitControl("guide").point);
    }
}

} // namespace orbivane::drive
