// An OpenGL 3.3 context with no window and no display (Mesa's surfaceless EGL platform): pictures without a screen.
#pragma once

#include <memory>
#include <string>

namespace Desktop {

class OffscreenContext {
public:
    /// Null, with one line saying why in `error`, when the driver has no such context to give.
    static std::unique_ptr<OffscreenContext> Open(std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    OffscreenContext() = default;

    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Desktop
