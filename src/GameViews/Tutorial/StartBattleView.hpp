/// The scene of the opening battle: the battle's scene on a deeper board, with a guide over it.
#pragma once

#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Tutorial/ManualScreen.hpp"

namespace orbivane::tutorial {

class StartBattleViewModel;

class StartBattleView final : public battle::BattleView {
public:
    using BattleView::BattleView;

private:
    void create() override;
    void gameStarted() override;

    ManualOptions manualFor(int step);
    void keepSeenThrough(battle::Position square, bool isKept);
    /// A round window on the figure that stands on a square.
    ManualWindow windowOn(battle::Position square, float radius, Callback callback) const;

    StartBattleViewModel* _study = nullptr;
};

} // namespace orbivane::tutorial
