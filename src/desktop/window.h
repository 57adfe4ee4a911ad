// The game's window: an SDL2 window with an OpenGL 3.3 core context, vsync and the fullscreen toggle.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Desktop {

struct WindowOptions {
    /// Pixels of the window's client area; portrait by default, like the phone the game was made for.
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    /// A window never shown (screenshots and benchmarks); it still has a GL context.
    bool hidden = false;
    bool vsync = true;
};

class Window {
public:
    /// Null, with one line saying why in `error`, when there is no display or no OpenGL 3.3 context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the window's own events (close, F11, resizes); false once the player closed the window.
    bool PollEvents();
    void Present();
    /// Desktop-sized fullscreen, or back to the window it was.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return _fullscreen; }

    /// The size of what is drawn, in pixels (larger than the window's size on high-density screens).
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }
    /// Seconds of a steady clock.
    static double Now();
    /// Sleeps until the steady clock reads `seconds` (returns at once when it is past).
    static void SleepUntil(double seconds);
    /// Whether presenting waits for the display's refresh.
    bool HasVsync() const;

private:
    Window() = default;
    void ReadDrawableSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _fullscreen = false;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
};

} // namespace Desktop
