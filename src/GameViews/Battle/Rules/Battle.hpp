/// One battle in progress: its state, and the parts of the rules that work on it.
///
/// There is no loop. Each step ends in a tap, a timer or the completion of an animation, which
/// starts the next.
#pragma once

#include "GameModel/ShipHold.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameViews/Battle/Rules/BattlePlace.hpp"
#include "GameViews/Battle/Rules/Board.hpp"
#include "GameViews/Battle/Rules/EnemyAi.hpp"
#include "GameViews/Battle/Rules/Marks.hpp"
#include "GameViews/Battle/Rules/Placement.hpp"
#include "GameViews/Battle/Rules/Robbery.hpp"
#include "GameViews/Battle/Rules/Settlement.hpp"
#include "GameViews/Battle/Rules/ShipSupport.hpp"
#include "GameViews/Battle/Rules/TurnOrder.hpp"
#include "GameViews/Battle/Rules/UnitActions.hpp"

namespace orbivane::battle {

/// The dialogs whose battles have rules of their own, as `Battle::isMarked` asks for them.
namespace storyMark {
inline constexpr std::string_view bearDuel = "37";
inline constexpr std::string_view anubisCorpse = "46";
inline constexpr std::string_view blockade = "48";
inline constexpr std::string_view finalBattle = "49";
} // namespace storyMark

/// Where a staged battle steps in.
struct BattleHooks {
    /// For each enemy, before it takes the board.
    std::function<void(GameUnit&)> prepareEnemy = {};
    /// In study mode, in place of choosing the next actor.
    std::function<void(const TileUnit&)> guidedActionEnded = {};
    /// As a unit is struck down, before its fall is shown.
    std::function<void(const TileUnit&)> unitFell = {};
    /// In place of the settlement, with the side that won.
    std::function<void(Side)> finish = {};
};

class Battle {
public:
    Battle(ViewModel& viewModel, std::shared_ptr<GameEvent> event, BattleStage& battleStage,
           BattleRules battleRules);

    void build();

    const Record& params() const;
    const BattlePlace& place() const { return battlePlace(map); }
    /// The list of conditions that led here.
    const Record& circs() const;
    /// The first of those that names the dialog, or null.
    const Record* conditionsNaming(std::string_view dialogId) const;
    bool isMarked(std::string_view dialogId) const { return conditionsNaming(dialogId) != nullptr; }
    /// The bear's challenge and the final battle: the hero alone, with no way back.
    bool isDuel() const {
        return isMarked(storyMark::bearDuel) || isMarked(storyMark::finalBattle);
    }

    /// Whether the player gives this unit its orders.
    bool isSteered(const TileUnit& unit) const;
    /// Whether a walk or a shot is under way.
    bool isBusy() const;
    /// Wraps a completion for the stage, so that it runs once at most, and not after the battle.
    Callback once(Callback completion) const;
    /// Raises a mission counter of the hero.
    void count(ResourceType mission, double amount = 1) const;

    ViewModel& model;
    BattleStage& stage;
    const BattleRules rules;
    const std::shared_ptr<GameEvent> gameEvent;
    const std::string map;
    BattleHooks hooks;

    GameType gameType = GameType::single;
    /// The round, from 0.
    int turns = 0;
    /// The unit that acts, or acted last.
    TileUnit* selectedUnit = nullptr;
    bool gameIsPaused = false;
    bool gameFinished = false;

    Board board;
    Marks marks{*this};
    Placement placement{*this};
    TurnOrder turnOrder{*this};
    UnitActions actions{*this};
    EnemyAi ai{*this};
    ShipSupport ship{*this};
    Robbery robbery{*this};
    Settlement settlement{*this};
};

/// The number of the planet system that the ship is in; 1 when it is in none.
int planetSystemNumber();

} // namespace orbivane::battle
