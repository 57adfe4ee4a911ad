// Draws the UI above the scene: every enabled top-most canvas in sort order, each graphic of it in hierarchy order
// (images whole, nine-sliced or filled, with their sprite; texts from the glyph atlas), with the colours and
// canvas-group alpha the widgets hold, and what lies under a mask clipped to the mask's shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "desktop/ad_overlay.h"
#include "desktop/gl_program.h"
#include "desktop/glyph_atlas.h"
#include "desktop/gpu_texture_cache.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ui/text.h"

namespace Engine {
class Graphic;
class Image;
class Mask;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace Desktop {

class UiRenderer {
public:
    /// Needs a current OpenGL 3.3 context; sprites' textures come from `textures`, which outlives the renderer.
    explicit UiRenderer(GpuTextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws over the framebuffer bound now, which is `width` × `height` pixels (the screen's size).
    void Render(int width, int height);

    const GlyphAtlas& Glyphs() const { return _glyphs; }
    /// The placeholder ad drawn above every canvas while it is active; `now` is the clock its countdown reads.
    void SetOverlay(const AdOverlay* overlay, double now) {
        _overlay = overlay;
        _overlayTime = now;
    }
    int DrawCalls() const { return _drawCalls; }

    /// Corner radius of an image without a sprite, in canvas units: the game's panels and buttons are rounded.
    static constexpr float CornerRadius = 18.0f;

    /// Where a graphic is drawn: it is laid out upright in `frame` (screen pixels), then, for a turned rect,
    /// each vertex is turned with it about the frame's bottom-left corner (the rect's own bottom-left corner).
    struct Placement {
        Engine::Rect frame;
        bool turned = false;
        Engine::Vector2 axisX{1.0f, 0.0f};
        Engine::Vector2 axisY{0.0f, 1.0f};

        Engine::Vector2 Apply(Engine::Vector2 p) const;
    };
    static Placement PlacementOf(const Engine::RectTransform& rt);

private:
    struct Vertex {
        float x, y;
        float u, v;
        float r, g, b, a;
    };

    /// An active object's graphics, then its children's; under a mask, clipped to it.
    void DrawObject(const Engine::SceneObject& object);
    /// Writes a mask's shape into the stencil (`add`) or takes it out again, at the current mask depth.
    void MaskShape(const Engine::Graphic& shape, bool add);
    /// Stencil state for drawing at the current mask depth.
    void UseMaskDepth();
    void Draw(const Engine::Graphic& graphic);
    void DrawImage(const Engine::Image& image, Engine::Rect frame);
    void DrawText(const Engine::Text& text, Engine::Rect screen);
    /// UTF-8 text in a rectangle (screen pixels) at a pixel size, wrapped at its width.
    void DrawString(const std::string& utf8, Engine::Rect screen, int pixelSize, Engine::TextAnchor alignment,
                    Engine::Color color);
    void DrawOverlay(const AdOverlay& overlay);
    /// A rectangle of the screen (pixels) textured with `uv` (u0, v0 at the bottom-left corner).
    void Quad(GLuint texture, Engine::Rect screen, Engine::Rect uv, Engine::Color color);
    /// The rounded panel stretched over a rectangle with corners of `radius` pixels (nine slices).
    void Panel(Engine::Rect screen, float radius, Engine::Color color);
    /// The part of a rectangle swept from a start direction by a fraction of a turn.
    void RadialFill(GLuint texture, Engine::Rect screen, Engine::Rect uv, const Engine::Image& image,
                    Engine::Color color);
    void Triangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void Use(GLuint texture);
    void Flush();
    GLuint PanelTexture();

    GpuTextureCache& _textures;
    GlyphAtlas _glyphs;
    GlProgram _program;
    GLuint _vao = 0;
    GLuint _buffer = 0;
    std::size_t _bufferCapacity = 0;
    GLuint _panel = 0;
    GLuint _texture = 0;
    std::vector<Vertex> _vertices;
    std::vector<char32_t> _characters;
    /// The graphic being drawn; upright between graphics.
    Placement _placement;
    /// Masks the object being drawn is under.
    int _maskDepth = 0;
    /// While a mask writes its shape: every graphic draws whatever its colour's alpha.
    bool _shapePass = false;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
    const AdOverlay* _overlay = nullptr;
    double _overlayTime = 0.0;
};

} // namespace Desktop
