/// A staged battle for recording trailers. It takes no input, follows no rules and never ends.
#pragma once

#include "GameUi/Navigation/Scene.hpp"

namespace orbivane::story {

class Actor;

class VideoTempView : public gameui::Scene {
public:
    using Scene::Scene;

    bool sceneManualOnPressClose() override;

private:
    void create() override;

    /// A member's cue after each of its shots.
    void followScript(Actor& actor);
    void shoot(Actor& actor);
    void leaveStage();

    std::vector<Actor*> _sps;
    bool _spacesuitDown = false;
    bool _bearDown = false;
};

} // namespace orbivane::story
