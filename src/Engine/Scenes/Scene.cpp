/*
 * Gives access to a scene's overlays, whose group SceneManager sets before `create`; until then
 * `overlays` throws and `topOverlay` answers null.
 */
#include "Engine/Scenes/Scene.hpp"

#include <stdexcept>

namespace engine {

Group& Scene::overlays() const {
    if (!_overlays)
        throw std::logic_error("a scene has no overlays before it is created");
    return *_overlays;
}

Node* Scene::topOverlay() const {
    const std::size_t count = _overlays ? _overlays->childCount() : 0;
    return count > 0 ? &_overlays->child(count - 1) : nullptr;
}

} // namespace engine
