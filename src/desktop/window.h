// The game's window: an SDL2 window with an OpenGL 3.3 core context, vsync and the fullscreen toggle.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math/vector2.h"

struct SDL_Window;
union SDL_Event;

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

    /// Handles the window's events: close, F11, resizes and focus here; the mouse and touches become the engine's
    /// pointer (screen pixels from the bottom-left), keys go to `keys` when set. False once the player closed the
    /// window.
    bool PollEvents();
    /// Receives every key press and release (repeats excluded) before the window looks at it; true when it took it.
    void SetKeyHandler(std::function<bool(int sdlKey, bool down)> keys) { _keys = std::move(keys); }
    /// A pointer state in screen pixels (bottom-left origin) delivered as the mouse would deliver it: converted to
    /// the window's points and handled as a mouse event, so scripted input goes through the window's mapping.
    void DeliverPointer(bool pressed, float screenX, float screenY);
    /// A key press or release (SDL key code) handled as one from the keyboard.
    void DeliverKey(int sdlKey, bool down) { HandleKey(sdlKey, down); }
    /// While set, the pointer goes to `capture` (pressed, screen pixels) instead of the game, which sees it released.
    void SetPointerCapture(std::function<void(bool pressed, float x, float y)> capture);
    /// False while another window has the keyboard focus or the window is minimised.
    bool HasFocus() const { return _focus; }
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
    /// Backspace and Enter for the text field that has the keyboard; Esc takes the keyboard away from it.
    void TypeEditingKey(int sdlKey);
    void HandleKey(int sdlKey, bool down);
    void HandlePointer(const SDL_Event& event);
    /// A pointer state for the game (or the capture); `press` false for a move that keeps the button as it is.
    void SendPointer(bool press, bool pressed, Engine::Vector2 at);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _fullscreen = false;
    bool _focus = true;
    /// The finger that steers, while one is down; touches after the first are ignored, as on the phone.
    long long _finger = -1;
    bool _deliveredDown = false;
    bool _pointerDown = false;
    std::function<void(bool, float, float)> _capture;
    std::function<bool(int, bool)> _keys;
    int _drawableWidth = 0;
    int _drawableHeight = 0;
};

} // namespace Desktop
