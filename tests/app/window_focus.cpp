// The focus moves, through Xlib (kept out of the tests' own sources: its macros clash with GoogleTest's names).
#include "window_focus.h"

#include <chrono>
#include <cstring>
#include <thread>

#include <X11/Xlib.h>

namespace AppTest {
namespace {

/// The window titled `title` at or under `w`, depth first; 0 when there is none.
Window Find(Display* display, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, w, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = Find(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

bool SwitchAwayFromWindow(const char* title, double beforeSeconds, double awaySeconds, double waitSeconds) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    Window target = 0;
    for (double waited = 0.0; waited < waitSeconds && !(target = Find(display, root, title)); waited += 0.05)
        Sleep(0.05);
    if (target) {
        // The focus can only go to a window that is shown.
        const Window away = XCreateSimpleWindow(display, root, 0, 0, 8, 8, 0, 0, 0);
        XMapWindow(display, away);
        XSync(display, False);
        const auto focus = [&](Window w, double thenSeconds) {
            XSetInputFocus(display, w, RevertToParent, CurrentTime);
            XSync(display, False);
            Sleep(thenSeconds);
        };
        focus(target, beforeSeconds);
        focus(away, awaySeconds);
        focus(target, 0.0);
        XDestroyWindow(display, away);
    }
    XCloseDisplay(display);
    return target != 0;
}

} // namespace AppTest
