/// The space map's frame: it changes the level that is shown, and stands between the map and the
/// panels, the back key and other screens.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Space/MapLayer.hpp"

#include <deque>
#include <optional>

namespace orbivane::space {

class SpaceScene : public gameui::Scene {
public:
    using Scene::Scene;

    /// A dialog waits its turn while any window is open.
    void gameModelShowView(ShowRequest request) override;
    void configurePanels() override;
    bool sceneManualOnPressClose() override;

    const SpaceSceneModel& model() const { return _model; }
    /// Whether the map is busy with an arrival, a descent or a departure, and takes no input.
    bool isLocked() const;

private:
    void create() override;
    void willShow() override { _model.open(params()); }
    void didShow() override;
    void willHide() override;

    void onAnswer(const ViewAnswer& answer) override;
    void onSidePanel(ShowRequest request) override;
    void onResourcePanel(const std::string& resourceName) override;

    /// Whether the level rises out of black, which depends on the level it replaces.
    bool fadesInto(SubView view) const;
    void showView(SubView view);
    template <typename Layer>
    Layer& replaceLayer();
    void showFlightStart(const SpacePosition& target);
    void openWaitingDialog();
    /// From here on the map takes no input and opens no dialog.
    void leave();

    SpaceSceneModel& _model = makeModel<SpaceSceneModel>();
    MapHud* _hud = nullptr;
    Handle<MapLayer> _layer;
    std::deque<ShowRequest> _waitingDialogs;
    /// The press on the side panel that the rating prompt came before: it acts once the prompt
    /// has been answered, so that the prompt never eats the player's tap.
    std::optional<ShowRequest> _pressAfterPrompt;
    bool _isLeaving = false;
};

} // namespace orbivane::space
