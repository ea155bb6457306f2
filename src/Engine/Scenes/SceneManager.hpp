/// Shows one scene at a time and changes it through a fade to black.
#pragma once

#include "Engine/Scenes/Scene.hpp"

namespace engine {

class Rectangle;

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& parent);

    /// Asks for a change, which starts when the step ends: the old scene fades out over `fade` and
    /// is destroyed, then the new one is built, waits unseen for its pictures and fades in over
    /// `fade`. No touch is delivered meanwhile. Of several requests made before the new scene is
    /// built, the last one holds.
    void go(Factory factory, Millis fade = {});

    /// `go<Menu>(200ms, arguments...)`; the arguments are copied.
    template <class T, class... Arguments>
    void go(Millis fade = {}, Arguments... arguments) {
        go([=] { return std::make_unique<T>(arguments...); }, fade);
    }

    /// Null before the first scene.
    Scene* current() const;
    /// From a request until the new scene's `didShow`.
    bool isChanging() const { return _phase != Phase::idle || _next; }
    /// The group that holds the scenes. What follows it on the stage is drawn above them.
    Group& layer() const { return _layer; }

private:
    friend class Engine;

    enum class Phase { idle, fadingOut, fadingIn };

    void step();
    void reset();
    void replaceScene();
    void begin(Phase phase);
    float progress() const;

    Group& _layer;
    Rectangle& _veil;
    Handle<Scene> _current;
    Handle<Group> _holder; ///< The current scene and its overlays.
    Factory _next;
    Millis _nextFade = {};
    Millis _fade = {};
    Millis _elapsed = {};
    Phase _phase = Phase::idle;
};

} // namespace engine
