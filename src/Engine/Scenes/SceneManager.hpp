/// Shows one scene at a time and changes it through a fade to black.
#pragma once

#include "Engine/Scenes/Scene.hpp"

namespace engine {

class Rectangle;

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    /// Does a part of the work that the next scene needs, and answers whether all of it is done.
    using Preparation = std::function<bool()>;

    explicit SceneManager(Group& parent);

    /// Asks for a change, which starts when the step ends: the old scene fades out over `fade` and
    /// is destroyed, then the new one is built, waits unseen for its pictures and fades in over
    /// `fade`. No touch is delivered meanwhile. Of several requests made before the new scene is
    /// built, the last one holds.
    ///
    /// Work that the new scene needs, such as loading a saved game, is done behind the fade:
    /// `prepare` is called once a step from the request on, while the old scene fades out and
    /// then under the black veil, until it answers true, and only then is the new scene built.
    /// A later request first finishes the work at once, so none is ever left half done.
    void go(Factory factory, Millis fade = {}, Preparation prepare = {});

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
    /// Whether the work for the next scene is done, after a part of it in this step.
    bool isPrepared();
    void begin(Phase phase);
    float progress() const;

    Group& _layer;
    Rectangle& _veil;
    Handle<Scene> _current;
    Handle<Group> _holder; ///< The current scene and its overlays.
    Factory _next;
    Preparation _prepare;
    Millis _nextFade = {};
    Millis _fade = {};
    Millis _elapsed = {};
    Phase _phase = Phase::idle;
};

} // namespace engine
