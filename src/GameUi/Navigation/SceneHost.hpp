/// Carries a scene of the game through the engine's phases, and winds it up when it is left.
#pragma once

#include "Engine/Scenes/Scene.hpp"
#include "GameUi/Navigation/Scene.hpp"

namespace orbivane::gameui {

/// Nothing is wound up when the game quits, so that a dialog or battle is still there to resume.
class SceneHost final : public engine::Scene {
public:
    explicit SceneHost(std::unique_ptr<gameui::Scene> scene) : _scene(adopt(std::move(scene))) {}

    /// The current scene and the windows over it, bottom to top.
    static std::vector<Screen*> openScreens();

private:
    void create() override { static_cast<Screen&>(_scene).create(); }
    void willShow() override { _scene.willShow(); }
    void didShow() override { _scene.didShow(); }
    void willHide() override { _scene.willHide(); }
    void didHide() override;

    gameui::Scene& _scene;
};

} // namespace orbivane::gameui
