/*
 * Opens a window for OpenGL ES 3 and, on request, a second context for another thread that shares
 * the first one's textures. The constructor leaves the window's context current or throws, and
 * sharedContext makes it current again when its own work is done. Video is the first member, so
 * SDL's video support outlasts the windows and contexts.
 */
#include "Engine/Host/GlWindow.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ").");
}

/// How much of its size a window may have, leaving room for its frame.
double shareThatFits(int width, int height) {
    constexpr double mostOfDisplay = 0.95;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (width <= room.w && height <= room.h))
        return 1;
    // The tighter side sets the scale, which keeps the shape: 2000 by 1000 in a usable 1600 by 900
    // gives 0.95 * 0.8 = 0.76, so about 1520 by 760.
    return mostOfDisplay * std::min(double(room.w) / width, double(room.h) / height);
}

} // namespace

GlWindow::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("No display could be opened");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, int width, int height, Uint32 flags) {
    // SDL reads these while it creates the window and context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const double share = shareThatFits(width, height);
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(width * share), int(height * share),
                                   flags | SDL_WINDOW_OPENGL));
    if (_window)
        _context.reset(SDL_GL_CreateContext(get()));
    // A window that failed leaves the context null, so this catches either failure.
    if (!_context)
        fail("The game needs OpenGL ES 3, which this computer's graphics driver does not offer");
}

SharedContext GlWindow::sharedContext() {
    makeCurrent();
    _sharingWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (_sharingWindow) {
        // Sharing takes the textures of whichever context is current, hence the first call above.
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        _sharedContext.reset(SDL_GL_CreateContext(_sharingWindow.get()));
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    // Creating a context makes it current here.
    makeCurrent();
    if (!_sharedContext)
        return {};
    // The thread that uses the context passes true to take it and false to let it go. The pointers
    // are bare, so the function must not be used after this object is gone or sharedContext is
    // called again.
    return [window = _sharingWindow.get(), context = _sharedContext.get()](bool isCurrent) {
        const bool isDone = SDL_GL_MakeCurrent(window, isCurrent ? context : nullptr) == 0;
        // SDL frees what it keeps for each thread by itself only for the threads that it started.
        if (!isCurrent)
            SDL_TLSCleanup();
        return isDone;
    };
}

void GlWindow::setFullScreen(bool isFullScreen) {
    // X11 leaves full screen to the window manager. There may be none, so we size the window too.
    const bool needsPlacing = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    SDL_Rect display;
    if (needsPlacing && isFullScreen) {
        // Read before the window is resized, since this is the place that leaving full screen
        // restores.
        SDL_GetWindowPosition(get(), &_windowedPlace.x, &_windowedPlace.y);
        SDL_GetWindowSize(get(), &_windowedPlace.w, &_windowedPlace.h);
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(get()), &display) == 0)
            place(display);
    }
    SDL_SetWindowFullscreen(get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (needsPlacing && !isFullScreen)
        place(_windowedPlace);
}

void GlWindow::place(const SDL_Rect& box) {
    SDL_SetWindowSize(get(), box.w, box.h);
    SDL_SetWindowPosition(get(), box.x, box.y);
}

} // namespace engine
