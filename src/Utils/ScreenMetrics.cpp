/*
 * Reads the screen's left and top edges from the current engine at each call.
 */
#include "Utils/Constants.hpp"

#include "Engine/Engine.hpp"

namespace orbivane {

float originX() {
    return engine::Engine::current().screen().left;
}

float originY() {
    return engine::Engine::current().screen().top;
}

} // namespace orbivane
