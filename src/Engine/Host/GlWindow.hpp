/// An SDL window with a current OpenGL ES 3 context.
#pragma once

#include "Engine/Render/TextureRooms.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class GlWindow {
public:
    /// Throws std::runtime_error, worded for the player, without a display or OpenGL ES 3.
    /// The window is made smaller when the display cannot hold it.
    GlWindow(const std::string& title, int width, int height, Uint32 flags);

    SDL_Window* get() const { return _window.get(); }
    void makeCurrent() const { SDL_GL_MakeCurrent(get(), _context.get()); }
    void setFullScreen(bool isFullScreen);
    /// A second context, which shares its textures with the window's, for another thread; it
    /// lives as long as the window. Empty when the driver offers none.
    SharedContext sharedContext();

private:
    void place(const SDL_Rect& box);

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    SDL_Rect _windowedPlace = {};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
    /// The shared context is made current with a hidden window of its own, since a display may
    /// not let one window be current on two threads.
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _sharingWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _sharedContext{nullptr, SDL_GL_DeleteContext};
};

} // namespace engine
