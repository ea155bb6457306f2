/// The scene in which the ship lands, stands while a dialog plays, and takes off again; or flies
/// on through the blockade.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Space/ShuttleLandingViewModel.hpp"

namespace orbivane::runner {
class Camera;
}

namespace orbivane::space {

class Shuttle;

class ShuttleLandingView : public gameui::Scene {
public:
    using Scene::Scene;

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void onAnswer(const ViewAnswer& answer) override { _model.handleAnswer(answer); }

    void addCamera();
    void addLandscape(const PlanetType& type);
    void goOnIfIdle();

    void doLandAnimation();
    void doLaunchAnimation(const Callback& onLaunched);
    void doInfiniteLandingAnimation();
    void didEndLanding(bool hasJustLanded);
    void openBlockadeDialog(Millis delay);

    ShuttleLandingViewModel& _model = makeModel<ShuttleLandingViewModel>(params());
    runner::Camera* _camera = nullptr;
    Rectangle* _stars = nullptr;
    Shuttle* _shuttle = nullptr;
    /// While a sequence plays, which goes on by itself.
    bool _isBusy = true;
};

} // namespace orbivane::space
