// An offscreen picture the scene is drawn into: multisampled colour and depth, resolved to be shown or read.
#pragma once

#include <epoxy/gl.h>

#include "desktop/png_file.h"

namespace Desktop {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// (Re)makes the buffers when the size or the sample count changed; binds the target for drawing.
    void Bind(int width, int height, int samples);
    /// Copies the picture into a framebuffer (0 for the window) of the same size.
    void BlitTo(GLuint framebuffer) const;
    /// The picture's pixels, the top row first; `image` keeps its memory between calls.
    void Read(RgbaImage& image);
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    void Free();

    int _width = 0;
    int _height = 0;
    int _samples = 0;
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    /// Single-sampled copy the multisampled picture is resolved into before it is read.
    GLuint _resolveFramebuffer = 0;
    GLuint _resolveColor = 0;
    std::vector<std::uint8_t> _rows;
};

} // namespace Desktop
