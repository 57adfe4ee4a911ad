// The game's window.
#include "desktop/window.h"

#include <cmath>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/engine/core/input.h"
#include "platform/engine/ui/input_field.h"

namespace Desktop {
namespace {

// An empty variable counts as unset, so DISPLAY="" with no WAYLAND_DISPLAY gives false. Only the
// environment is read here; whether a display really answers shows when SDL starts its video
// subsystem.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

// Every failure returns null with the reason in `error`, which is left untouched on success. After
// the Window object exists, an early return cleans up through its destructor, whichever of the
// window and context had been made by then.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once the video subsystem has started, because the destructor stops that subsystem:
    // each successful start is paired with one stop.
    std::unique_ptr<Window> window(new Window());
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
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
    // The new context is also made current on this thread, which the version query and the swap
    // interval calls below depend on.
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // epoxy gives the version as major times ten plus minor, so 3.3 is 33; a driver at 3.1 gives
    // 31, and the message splits it back into 3 and 1.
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
    // Typed text reaches the game's text fields as SDL composes it (keyboard layouts, dead keys, input methods).
    SDL_StartTextInput();
    return window;
}

// The context goes before the window it was made for, and the subsystem last. Either handle may
// still be null when opening stopped halfway.
Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Drains the whole queue, even after a quit event, and returns false if one was among the events.
// Keys, typed text and pointer events are passed on from here, and the drawable size is refreshed
// once at the end.
bool Window::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_TEXTINPUT:
            // Without a focused field the composed text is dropped; the same key presses go to
            // HandleKey instead.
            if (Engine::InputField::Focused())
                Engine::Input::AddInputString(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A text field with the keyboard takes the key presses: its editing keys (held ones repeat), and no
            // game key besides; releases still reach the game, so that a key held before it took them lets go.
            if (Engine::InputField::Focused() && event.type == SDL_KEYDOWN) {
                TypeEditingKey(event.key.keysym.sym);
                break;
            }
            // Auto-repeat is filtered out, so a held key gives one press and one release.
            if (!event.key.repeat)
                HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                _focus = false;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                     event.window.event == SDL_WINDOWEVENT_RESTORED)
                _focus = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandlePointer(event);
            break;
        default:
            break;
        }
    }
    ReadDrawableSize();
    return open;
}

// Backspace and Enter come from SDL as key presses, not as composed text, so they are turned into
// the characters "\b" and "\n" in the input string. Escape adds nothing and ends the editing.
void Window::TypeEditingKey(int key) {
    switch (key) {
    case SDLK_BACKSPACE:
        Engine::Input::AddInputString("\b");
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        Engine::Input::AddInputString("\n");
        break;
    case SDLK_ESCAPE:
        if (Engine::InputField* field = Engine::InputField::Focused())
            field->DeactivateInputField();
        break;
    default:
        break;
    }
}

// The key callback has first say: when it returns true the key is used up, and F11 no longer
// toggles fullscreen.
void Window::HandleKey(int sdlKey, bool down) {
    if (_keys && _keys(sdlKey, down))
        return;
    if (sdlKey == SDLK_F11 && down)
        SetFullscreen(!_fullscreen);
}

void Window::HandlePointer(const SDL_Event& event) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    // Window points (top-left origin) to drawable pixels (bottom-left origin): the engine's screen.
    const float sx = static_cast<float>(_drawableWidth) / windowWidth;
    const float sy = static_cast<float>(_drawableHeight) / windowHeight;
    // With an 800×600 window and a 1600×1200 drawable both scales are 2, so window point (100, 50)
    // becomes (200, 1200 - 100) = (200, 1100).
    const auto fromWindow = [&](float x, float y) { return Engine::Vector2(x * sx, _drawableHeight - y * sy); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch screen sends its touches twice, as fingers and as a mouse: the fingers are enough.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return;
        SendPointer(true, event.type == SDL_MOUSEBUTTONDOWN,
                    fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        SendPointer(false, false, fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        // Touch positions are fractions of the window.
        const Engine::Vector2 at(event.tfinger.x * _drawableWidth, (1.0f - event.tfinger.y) * _drawableHeight);
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        // One finger at a time acts as the pointer. While it is down, a second finger matches none
        // of these branches, so its touches and its release are ignored until the first one lifts.
        if (event.type == SDL_FINGERDOWN && _finger < 0) {
            _finger = finger;
            SendPointer(true, true, at);
        } else if (finger == _finger && event.type == SDL_FINGERUP) {
            _finger = -1;
            SendPointer(true, false, at);
        } else if (finger == _finger) {
            SendPointer(false, false, at);
        }
        break;
    }
    default:
        break;
    }
}

// `press` tells a button change from a plain move; `pressed` matters only for a change. The state
// is remembered because a capture is given it with every call, moves included, while the engine
// gets changes and moves through separate calls.
void Window::SendPointer(bool press, bool pressed, Engine::Vector2 at) {
    if (press)
        _pointerDown = pressed;
    if (_capture)
        _capture(_pointerDown, at.x, at.y);
    else if (press)
        Engine::Input::SetPointer(pressed, at);
    else
        Engine::Input::SetPointerPosition(at);
}

void Window::SetPointerCapture(std::function<void(bool pressed, float x, float y)> capture) {
    // Lets go of the engine's pointer where it stands when a capture begins, since the later
    // release goes to the capture and the game would otherwise keep a held press. Replacing one
    // capture with another skips this.
    if (capture && !_capture)
        Engine::Input::SetPointer(false, Engine::Input::PointerPosition());
    _capture = std::move(capture);
}

// Takes a position in drawable pixels from the bottom left, undoes HandlePointer's conversion and
// sends the result through it as a mouse event. In an 800×600 window with a 1600×1200 drawable,
// (200, 1100) becomes window point (100, 50).
void Window::DeliverPointer(bool pressed, float screenX, float screenY) {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    if (_drawableWidth <= 0 || _drawableHeight <= 0)
        return;
    const int x = static_cast<int>(std::lround(screenX * windowWidth / _drawableWidth));
    const int y = static_cast<int>(std::lround((_drawableHeight - screenY) * windowHeight / _drawableHeight));
    SDL_Event event{};
    // Only a change of state makes a button event: true, true, false arrives as press, move,
    // release.
    if (pressed != _deliveredDown) {
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    } else {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    }
    _deliveredDown = pressed;
    HandlePointer(event);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::SetFullscreen(bool fullscreen) {
    // The flag follows only a successful switch, so the next F11 toggles from the mode the window
    // is really in.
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
    // The cast drops the fraction of a millisecond: 0.0167 s left asks for a 16 ms delay. A time
    // already past returns at once.
    if (left > 0.0)
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

bool Window::HasVsync() const {
    // Adaptive vsync reports -1, so the test is against zero and not for a positive interval.
    return SDL_GL_GetSwapInterval() != 0;
}

void Window::ReadDrawableSize() {
    SDL_GL_GetDrawableSize(_window, &_drawableWidth, &_drawableHeight);
}

} // namespace Desktop
