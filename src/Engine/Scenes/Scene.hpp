/// A full screen of the game, with the stack of overlays opened over it.
#pragma once

#include "Engine/Display/Group.hpp"

namespace engine {

/// A scene is built for one visit: `create`, `willShow`, fade in, `didShow`; and when the next one
/// is asked for, `willHide`, fade out, `didHide`, destruction.
class Scene : public Group {
public:
    // Overlays lie above all content of the scene, in the order of their opening. Removing one
    // takes it off the stack, and all of them go with the scene. Not before `create`.

    template <class T, class... Arguments>
    T& addOverlay(Arguments&&... arguments) {
        return overlays().add<T>(std::forward<Arguments>(arguments)...);
    }
    /// Holds the overlays, the lowest first.
    Group& overlays() const;
    /// Null when none is open.
    Node* topOverlay() const;

protected:
    /// Builds the content. From here on this is the current scene.
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

private:
    friend class SceneManager;

    Group* _overlays = nullptr;
};

} // namespace engine
