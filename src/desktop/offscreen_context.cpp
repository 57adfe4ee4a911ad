// Offscreen OpenGL contexts. The scene is always drawn into a framebuffer of its own, so a context without any
// surface is all a picture needs.
#include "desktop/offscreen_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace Desktop {

// Runs in stages, each with its own message in `error`. On success the new context is already
// current on the calling thread, so GL calls can follow at once.
std::unique_ptr<OffscreenContext> OffscreenContext::Open(std::string& error) {
    // The extension is looked up without a display because it decides whether such a display can
    // be asked for at all.
    if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "no offscreen OpenGL (EGL without the surfaceless platform)";
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "no offscreen OpenGL (the surfaceless EGL display does not start)";
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor terminates the display
    // that was just initialised.
    std::unique_ptr<OffscreenContext> context(new OffscreenContext());
    context->_display = display;
    // Chooses which API eglCreateContext makes contexts for. EGL starts out with OpenGL ES, so
    // this must come before the context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = "no offscreen OpenGL (EGL offers no desktop OpenGL)";
        return nullptr;
    }
    // Nothing is drawn to a surface, so the context needs no configuration where the driver allows it.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    // Without the extension a real configuration is required. The first one able to render desktop
    // OpenGL will do, since no surface has to match it.
    if (!epoxy_has_egl_extension(display, "EGL_KHR_no_config_context")) {
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLint configs = 0;
        if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1) {
            error = "no offscreen OpenGL (no EGL configuration for desktop OpenGL)";
            return nullptr;
        }
    }
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext egl = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl)) {
        // The context is not in `_context` yet, so the destructor would not know of it; it is
        // destroyed by hand when making it current fails.
        if (egl != EGL_NO_CONTEXT)
            eglDestroyContext(display, egl);
        error = "no offscreen OpenGL 3.3 context";
        return nullptr;
    }
    // Stored before the version check, so a failure there releases it through the destructor.
    context->_context = egl;
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33. It asks
    // the current context, hence the order.
    if (epoxy_gl_version() < 33) {
        error = "no offscreen OpenGL 3.3 context";
        return nullptr;
    }
    return context;
}

// The context is released from the thread first, because EGL puts off destroying one that is still
// current. Members not reached by a failed Open are null and skipped.
OffscreenContext::~OffscreenContext() {
    if (_context) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
    if (_display)
        eglTerminate(_display);
}

} // namespace Desktop
