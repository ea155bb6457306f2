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

    /// Lines on how the ridge ended, over the board, before the story goes on.
    void showEnding(bool isWon, Callback then);
    /// A framed line in the guide's colour.
    void showBanner(Group& group, const std::string& text, Vec2 centre, engine::Size size);
    ManualOptions manualFor(int step);
    void setFigureAlpha(battle::Position square, float opacity);
    /// A round window on the figure that stands on a square.
    ManualWindow windowOn(battle::Position square, float radius, Callback callback) const;
    /// Widens the window that shows most of a health badge that the windows would cut, until it
    /// shows the badge whole.
    void holdBadgesWhole(std::vector<ManualWindow>& windows) const;

    StartBattleViewModel* _study = nullptr;
};

} // namespace orbivane::tutorial
