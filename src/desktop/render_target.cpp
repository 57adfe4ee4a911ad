// Offscreen pictures.
#include "desktop/render_target.h"

#include <algorithm>
#include <cstring>

namespace Desktop {

RenderTarget::~RenderTarget() {
    Free();
}

// Bind makes the five objects together, so `_framebuffer` alone tells whether they exist. Zeroing
// the names makes a second call harmless and forces the next Bind to rebuild.
void RenderTarget::Free() {
    if (_framebuffer) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
        glDeleteFramebuffers(1, &_resolveFramebuffer);
        glDeleteRenderbuffers(1, &_resolveColor);
    }
    _framebuffer = _color = _depth = _resolveFramebuffer = _resolveColor = 0;
}

// Must be called before drawing, even at an unchanged size, because BlitTo and Read leave other
// framebuffers bound.
void RenderTarget::Bind(int width, int height, int samples) {
    // A window shrunk to nothing still gets a 1 by 1 target. Width and Height report these raised
    // values.
    width = std::max(1, width);
    height = std::max(1, height);
    // Compares the sample count that was asked for, not the one the driver granted. Otherwise
    // asking for 16 where 8 is the limit would rebuild the buffers each frame.
    if (!_framebuffer || width != _width || height != _height || samples != _samples) {
        Free();
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        _width = width;
        _height = height;
        _samples = samples;
        // A request of 16 with a limit of 8 gives 8. Colour and depth both use this count, as
        // attachments of one framebuffer must agree.
        const GLsizei used = std::min<GLsizei>(samples, maxSamples);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glGenRenderbuffers(1, &_color);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // The UI's masks keep their nesting in the stencil bits.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, used, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
        // glReadPixels cannot read a multisampled framebuffer, so Read goes through this one. It
        // needs no depth, since only colour is copied.
        glGenFramebuffers(1, &_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
        glGenRenderbuffers(1, &_resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
    }
    // Building the buffers leaves the resolve framebuffer bound, so the drawing target is bound
    // after it.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::BlitTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Blitting multisampled into single-sampled storage averages the samples. GL demands equal
    // rectangles for that, hence the rule that both sizes match.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the destination bound for both reading and drawing, so whatever is drawn next lands
    // on top of the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Leaves the resolve framebuffer bound; Bind has to be called again before more drawing into the
// target.
void RenderTarget::Read(RgbaImage& image) {
    BlitTo(_resolveFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    image.width = _width;
    image.height = _height;
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    _rows.resize(row * static_cast<std::size_t>(_height));
    image.pixels.resize(_rows.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows land in `_rows` bottom first, and the loop below turns them over: in a picture three
    // rows high, row 0 is taken from GL's row 2.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _rows.data());
    // GL's rows start at the bottom.
    for (int y = 0; y < _height; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * row],
                    &_rows[static_cast<std::size_t>(_height - 1 - y) * row], row);
}

} // namespace Desktop
