/// The opening battle: staged rules, six guided steps, and the new-game screen whoever wins.
#pragma once

#include "GameViews/Battle/BattleViewModel.hpp"

namespace orbivane::tutorial {

class StartBattleViewModel final : public battle::BattleViewModel {
public:
    /// Without an event it fights `scenario()`.
    StartBattleViewModel(std::shared_ptr<GameEvent> gameEvent, battle::BattleStage& stage);

    static std::shared_ptr<GameEvent> scenario();

    /// Asks for the guide screen of a step, from 1 to 6; the board is ready for it. A step whose
    /// unit cannot act is passed over.
    std::function<void(int step)> launchStudy;

    /// Asks for the lines that say how the ridge ended, which stand until `then` runs.
    std::function<void(bool isWon, Callback then)> showEnding;

    /// The first tap after the game has started: brings step 1.
    void beginStudy();
    /// The tap that closes the present step's screen. Step 4 names the enemy's square.
    void completeStudy(std::optional<battle::Position> target = {});
    /// 0 before the first step.
    int studyStep() const { return _step; }

    std::shared_ptr<const PlanetType> planetType() const override;
    void handleAnswer(const ViewAnswer&) override {}

private:
    void launch(int step);
    void continueAfter(const battle::TileUnit& spent);
    /// Null when the unit is missing or cannot act.
    battle::TileUnit* guidedUnit(std::string_view id);
    void announceFall(const battle::TileUnit& unit);
    void conclude(battle::Side winner);
    void leave();

    int _step = 0;
    bool _isScreenShown = false;
};

} // namespace orbivane::tutorial
