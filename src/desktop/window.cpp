// The game's window.
#include "desktop/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace Desktop {
namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->_window = SDL_CreateWindow("evorun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                       options.height, flags);
    if (!window->_window) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        error = "no OpenGL 3.3 context (the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    // Adaptive vsync first, plain vsync where the driver has no adaptive kind.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);
    if (options.fullscreen)
        window->SetFullscreen(true);
    window->ReadDrawableSize();
    return window;
}

Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                SetFullscreen(!_fullscreen);
            break;
        default:
            break;
        }
    }
    ReadDrawableSize();
    return open;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        _fullscreen = fullscreen;
    ReadDrawableSize();
}

double Window::Now() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void Window::SleepUntil(double seconds) {
    const double left = seconds - Now();
    if (left > 0.0)
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

bool Window::HasVsync() const {
    return SDL_GL_GetSwapInterval() != 0;
}

void Window::ReadDrawableSize() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
}

} // namespace Desktop
