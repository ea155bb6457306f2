/// The ore run: a landscape that scrolls past a walking droid, whose claw a touch throws.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Runner/Droid.hpp"
#include "GameViews/Runner/RunnerViewModel.hpp"

namespace orbivane::gameui {
class RunnerPanel;
}

namespace orbivane::runner {

class RunnerView : public gameui::Scene {
public:
    using Scene::Scene;

    void gameModelShowView(ShowRequest request) override;
    bool sceneManualOnPressClose() override;

    /// What a touch at this moment would catch, or null. For an automatic player.
    const Piece* aimedAt() const;

private:
    void create() override;
    void didShow() override;
    void willHide() override;
    void onAnswer(const ViewAnswer& answer) override { _model.onAnswer(answer); }
    /// The panel, with its way back and the container's count, stands unseen under a dialog,
    /// whose edge would cut it.
    void setCovered(bool isCovered) override;

    void buildWorld();
    void connectModel();
    void countDown(int number);
    /// The panel slides in as the last number stands; the droid sets off as it fades.
    void showPanel();
    void start();
    bool goBack();

    /// Shows, hides and drops the pieces by their places, and lets the nearest meet the droid.
    void passOverPieces();
    PieceSprite* check(Vec2 claw) const;
    void collect(PieceSprite& sprite);
    void meet(PieceSprite& creature);
    void bite(Vec2 droidAt);
    void letDie(PieceSprite& creature);
    void drop(PieceSprite& sprite);

    RunnerViewModel& _model = makeModel<RunnerViewModel>(params().gameEvent);
    Droid* _droid = nullptr;
    Group* _oreRow = nullptr;
    Group* _countdown = nullptr;
    gameui::RunnerPanel* _shipPanel = nullptr;
    std::map<const Piece*, PieceSprite*> _sprites;
    /// Owns the fights' timers, which end as the scene begins to hide.
    Owner _action;
    bool _hasStarted = false;
};

} // namespace orbivane::runner
