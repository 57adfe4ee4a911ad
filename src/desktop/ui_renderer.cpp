// The UI drawing.
#include "desktop/ui_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "desktop/shaders.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/rendering/texture2d.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/text.h"

namespace Desktop {
namespace {

// Side of the disc texture in texels. Its corners have a 32 texel radius, so larger panel corners
// are magnified from that.
constexpr int PanelSize = 64;
// A full circle in radians, so that RadialFill can write its angles as fractions of a turn.
constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
/// The outline of light texts: a dark rim that keeps them readable over the bright track and sky.
constexpr Engine::Color Outline{0.08f, 0.07f, 0.14f, 0.85f};

/// One character of UTF-8 text from `at` (advanced past it); a broken sequence reads as U+FFFD.
char32_t NextCharacter(const std::string& text, std::size_t& at) {
    // Read as unsigned, because a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    // The number of bytes that follow the lead: 0xE5 gives 2. A stray continuation byte (0x80 to
    // 0xBF) gives -1 and is refused below.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8)
        return 0xFFFD;
    // Keeps the payload bits of the lead: with two bytes to follow the mask is 0x0F. E5 B9 BF
    // starts as 5, becomes 0x179 and ends as U+5E7F.
    char32_t c = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call starts at it and a good character
        // after a broken one survives. The lead is already passed, so the caller's loop still
        // moves on.
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (byte(at++) & 0x3F);
    }
    return c;
}

// Perceived brightness, which DrawString uses to decide on an outline: white gives 1.0, the
// overlay's ink colour about 0.15.
float Luminance(Engine::Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

/// Whether a rectangle covers the whole screen: such images are backdrops, drawn square.
bool CoversScreen(Engine::Rect r, int width, int height) {
    // The half pixel of slack absorbs rounding in the layout.
    return r.XMin() <= 0.5f && r.YMin() <= 0.5f && r.XMax() >= width - 0.5f && r.YMax() >= height - 0.5f;
}

} // namespace

// Needs a current OpenGL context. The vertex array remembers the buffer bound when each attribute
// pointer is set, so the buffer is bound first; Flush may later resize its storage, since the
// buffer's name stays the same. Locations 0, 1 and 2 match UiVertexShader.
UiRenderer::UiRenderer(GpuTextureCache& textures) : _textures(textures) {
    _program.Build("ui", Shaders::UiVertexShader, Shaders::UiFragmentShader);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    _vertices.reserve(4096);
}

// The context must still be current here. _panel stays 0 when no panel was ever drawn, as its
// texture is built on first use.
UiRenderer::~UiRenderer() {
    if (_panel)
        glDeleteTextures(1, &_panel);
    if (_buffer)
        glDeleteBuffers(1, &_buffer);
    if (_vao)
        glDeleteVertexArrays(1, &_vao);
}

// Built once, on first use, as white texels with the shape in alpha, so that the vertex colour
// alone tints a panel. It leaves texture 0 bound, which does not disturb a batch because Flush
// binds its own texture before drawing.
GLuint UiRenderer::PanelTexture() {
    if (_panel)
        return _panel;
    // A disc as wide as the texture: its quarters are the panel's corners, its middle rows and columns the edges.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(PanelSize) * PanelSize * 4, 255);
    const float radius = PanelSize * 0.5f;
    for (int y = 0; y < PanelSize; ++y)
        for (int x = 0; x < PanelSize; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // A ramp one texel wide smooths the rim: a texel centre 31.5 from the middle gets 1,
            // at 32 it gets 0.5, from 32.5 on 0.
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * PanelSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    glGenTextures(1, &_panel);
    glBindTexture(GL_TEXTURE_2D, _panel);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, PanelSize, PanelSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // There are no mipmaps, and the default minifying filter would need them for the texture to be
    // complete. Clamping keeps the opposite edge from bleeding in at the rim.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return _panel;
}

// Draws into the framebuffer bound by the caller, which needs a stencil buffer for masks to clip.
// Quads are queued and sent by Flush, so a state change has to come after the flush of whatever
// was queued under the old state. Blending, the program and the vertex array are switched off
// again at the end.
void UiRenderer::Render(int width, int height) {
    _width = width;
    _height = height;
    _drawCalls = 0;
    _texture = 0;
    _glyphs.BeginFrame();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target keeps true coverage: half-transparent over
    // opaque stays 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program.Id());
    glUniform2f(_program.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(_program.Uniform("uTexture"), 0);
    glUniform1i(_program.Uniform("uShapeOnly"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glClearStencil(0);
    // glClear obeys the stencil mask, so the mask is opened first; otherwise old counts could
    // survive into this picture.
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    _maskDepth = 0;
    // There is no depth test, so later canvases cover earlier ones.
    for (const Engine::Canvas* canvas : Engine::Canvas::RootCanvasesInDrawingOrder())
        DrawObject(*canvas->GetSceneObject());
    // The canvases' last batch goes out before the overlay, which is not subject to any mask.
    Flush();
    glDisable(GL_STENCIL_TEST);
    if (_overlay && _overlay->Active())
        DrawOverlay(*_overlay);
    Flush();
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
}

// Painted back to front in units scaled by the layout, under no placement, so its rectangles are
// plain screen pixels. While seconds remain it shows the number and a grey button asking to wait;
// at zero a tick and a green button to claim the reward.
void UiRenderer::DrawOverlay(const AdOverlay& overlay) {
    const AdOverlay::Layout l = AdOverlay::LayoutFor(_width, _height);
    const float u = l.unit;
    const int left = overlay.SecondsLeft(_overlayTime);
    const Engine::Color white(1, 1, 1), ink(0.16f, 0.12f, 0.3f);
    Quad(_textures.White(), Engine::Rect(0, 0, static_cast<float>(_width), static_cast<float>(_height)),
         Engine::Rect(0, 0, 1, 1), Engine::Color(0.06f, 0.05f, 0.14f, 0.94f));
    // The card: a bright advert for the game itself, as the placeholder it is.
    Panel(Engine::Rect(l.card.x + 10 * u, l.card.y - 14 * u, l.card.width, l.card.height), 60 * u,
          Engine::Color(0, 0, 0, 0.35f));
    Panel(l.card, 60 * u, Engine::Color(1.0f, 0.78f, 0.2f));
    // Inset 30 units at the sides and 330 from the bottom, which leaves 640 - 330 = 310 units at
    // the top for the title.
    Panel(Engine::Rect(l.card.x + 30 * u, l.card.y + 330 * u, l.card.width - 60 * u, l.card.height - 640 * u), 40 * u,
          Engine::Color(0.36f, 0.75f, 1.0f));
    DrawString("广告", l.title, static_cast<int>(110 * u), Engine::TextAnchor::MiddleCenter, ink);
    DrawString(left > 0 ? std::to_string(left) : "✓", l.countdown, static_cast<int>(180 * u),
               Engine::TextAnchor::MiddleCenter, white);
    // y grows upwards, so this line hangs below the countdown: 120 units tall, starting 150 below,
    // it leaves a gap of 30.
    DrawString(left > 0 ? "看完广告即可领取奖励" : "奖励已就绪",
               Engine::Rect(l.countdown.x, l.countdown.y - 150 * u, l.countdown.width, 120 * u),
               static_cast<int>(56 * u), Engine::TextAnchor::MiddleCenter, white);
    // A radius of half the height gives fully round ends.
    Panel(l.close, l.close.height * 0.5f,
          left > 0 ? Engine::Color(0.62f, 0.6f, 0.66f) : Engine::Color(0.3f, 0.8f, 0.3f));
    DrawString(left > 0 ? "请稍候" : "领取奖励", l.close, static_cast<int>(72 * u), Engine::TextAnchor::MiddleCenter,
               white);
    Panel(l.skip, l.skip.height * 0.5f, Engine::Color(1, 1, 1, 0.18f));
    DrawString("跳过 ×", l.skip, static_cast<int>(48 * u), Engine::TextAnchor::MiddleCenter, white);
    Panel(l.fail, l.fail.height * 0.5f, Engine::Color(1, 1, 1, 0.12f));
    DrawString("无法播放", l.fail, static_cast<int>(44 * u), Engine::TextAnchor::MiddleCenter,
               Engine::Color(1, 1, 1, 0.8f));
}

// Depth first: the object's own graphics, then its mask, then the children, then the mask taken
// back. Children therefore lie above their parent, later siblings above earlier ones, and an
// inactive object hides its whole subtree.
void UiRenderer::DrawObject(const Engine::SceneObject& object) {
    if (!object.ActiveInHierarchy())
        return;
    const Engine::Mask* mask = object.GetComponent<Engine::Mask>();
    // Null when the mask is disabled or has no graphic; the children are then drawn unclipped.
    const Engine::Graphic* shape = mask && mask->MaskEnabled() ? mask->GetGraphic() : nullptr;
    // The mask's own graphic is held back here so that it is not drawn twice; it follows below if
    // it is to be seen.
    for (const Engine::Component* c : object.Components())
        if (auto* g = Reflect::Cast<Engine::Graphic>(c); g && g->IsActiveAndEnabled() && g != shape)
            Draw(*g);
    if (shape) {
        if (mask->GetShowMaskGraphic())
            Draw(*shape);
        MaskShape(*shape, true);
    }
    for (const Engine::Transform* child : object.GetTransform()->Children())
        DrawObject(*child->GetSceneObject());
    // Has to mirror the first call with the same shape, so that the counts it raised come back
    // down before the next sibling is drawn.
    if (shape)
        MaskShape(*shape, false);
}

// Masks nest by counting in the stencil buffer. An outer mask turns 0 into 1 under its shape; an
// inner one tests for 1 and makes 2, so 2 marks where both overlap. Taking the inner away tests
// for 2 and restores 1.
void UiRenderer::MaskShape(const Engine::Graphic& shape, bool add) {
    // Quads queued so far belong to the old depth and must be drawn with colour still on.
    Flush();
    // Inside every mask so far, the shape raises the depth by one (or lowers it back); nothing is drawn meanwhile.
    glEnable(GL_STENCIL_TEST);
    // The equality test also protects against overlap within one shape: once a pixel is raised it
    // no longer matches, so a second triangle cannot raise it again.
    glStencilFunc(GL_EQUAL, _maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, add ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUniform1i(_program.Uniform("uShapeOnly"), 1);
    // Lets Draw accept a fully transparent graphic, since it can still serve as a mask.
    _shapePass = true;
    Draw(shape);
    // The shape must be sent while colour is masked and uShapeOnly is set; both are restored right
    // after.
    Flush();
    _shapePass = false;
    glUniform1i(_program.Uniform("uShapeOnly"), 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _maskDepth += add ? 1 : -1;
    UseMaskDepth();
}

// Content drawn inside masks must pass the count without changing it, hence KEEP throughout. At
// depth 0 nothing clips, so the test is switched off.
void UiRenderer::UseMaskDepth() {
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (_maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, _maskDepth, 0xFF);
}

// Gives the rectangle a graphic is laid out in and, if it is turned, the two axes that carry it to
// the screen. The drawing code can then work as if everything stood upright, and Triangle turns
// the finished vertices.
UiRenderer::Placement UiRenderer::PlacementOf(const Engine::RectTransform& rt) {
    std::array<Engine::Vector2, 4> corners;
    rt.ScreenCorners(corners);
    Placement placement;
    // Upright (mirrored ones too, which are drawn as they always were): the rectangle as it stands.
    if (corners[0].x == corners[1].x && corners[0].y == corners[3].y) {
        placement.frame = rt.ScreenRect();
        return placement;
    }
    // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height.
    const Engine::Vector2 across = corners[3] - corners[0], up = corners[1] - corners[0];
    const float width = across.Magnitude(), height = up.Magnitude();
    placement.frame = Engine::Rect(corners[0].x, corners[0].y, width, height);
    // Avoids dividing by zero below; the placement stays unturned with an empty frame, which
    // DrawImage skips.
    if (width <= 0.0f || height <= 0.0f)
        return placement;
    placement.turned = true;
    placement.axisX = across / width;
    placement.axisY = up / height;
    return placement;
}

// Measures the point from the frame's origin and lays those distances along the turned axes. With
// origin (100,100), axisX (0,1) and axisY (-1,0), the point (110,105) goes to (95,110).
Engine::Vector2 UiRenderer::Placement::Apply(Engine::Vector2 p) const {
    if (!turned)
        return p;
    const Engine::Vector2 origin(frame.x, frame.y);
    return origin + axisX * (p.x - origin.x) + axisY * (p.y - origin.y);
}

// Sets _placement for the one graphic being drawn, because Triangle reads it for every vertex it
// queues.
void UiRenderer::Draw(const Engine::Graphic& graphic) {
    const Engine::RectTransform* rt = graphic.GetRectTransform();
    if ((!_shapePass && graphic.DisplayColor().a <= 0.0f) || !rt)
        return;
    _placement = PlacementOf(*rt);
    if (auto* image = Reflect::Cast<Engine::Image>(&graphic))
        DrawImage(*image, _placement.frame);
    else if (auto* text = Reflect::Cast<Engine::Text>(&graphic))
        DrawText(*text, _placement.frame);
    // Reset, or the overlay's quads would be turned like the last graphic.
    _placement = {};
}

// Finds texture and uv first, then cuts both for a partial fill, then picks the way to draw:
// radial fan, nine slices, plain quad, or a rounded panel for an image without a texture.
void UiRenderer::DrawImage(const Engine::Image& image, const Engine::Rect frame) {
    const Engine::RectTransform* rt = image.GetRectTransform();
    const Engine::Color color = image.DisplayColor();
    const Engine::Rect own = rt->GetRect();
    Engine::Rect screen = frame;
    if (screen.width <= 0.0f || screen.height <= 0.0f)
        return;
    // Decided before a fill shrinks the rectangle, so a partly filled backdrop keeps its square
    // corners.
    const bool backdrop = CoversScreen(screen, _width, _height);
    GLuint texture = 0;
    Engine::Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    const Engine::Sprite* sprite = image.GetSprite();
    if (const Engine::Texture2D* file = sprite ? sprite->GetTexture() : nullptr) {
        texture = _textures.Get(*file);
        // For a texture 100 texels high, a part at y 20 with height 30 gets v from 0.8 down to
        // 0.5; the negative height does the flip.
        const Engine::Rect part = sprite->GetTextureRect();
        if (file->width > 0 && file->height > 0)
            // Texture rows are uploaded top first, the sprite's rect counts from the bottom.
            uv = Engine::Rect(part.x / file->width, 1.0f - part.y / file->height, part.width / file->width,
                              -part.height / file->height);
        else
            uv = Engine::Rect(0.0f, 1.0f, 1.0f, -1.0f);
    }
    if (image.GetImageType() == Engine::Image::Type::Filled) {
        if (image.GetFillAmount() <= 0.0f)
            return;
        // A full circle needs no fan and falls through to the ordinary drawing below.
        if (image.GetFillMethod() == Engine::Image::FillMethod::Radial360) {
            if (image.GetFillAmount() < 1.0f) {
                RadialFill(texture ? texture : _textures.White(), screen, uv, image, color);
                return;
            }
        } else if (own.width > 0.0f && own.height > 0.0f) {
            // The filled part is taken as fractions of the image's own rectangle and applied to
            // screen and uv alike, so the picture is cut off rather than squeezed. Filled over the
            // left half, fx0 is 0 and fx1 is 0.5, halving both widths.
            const Engine::Rect filled = image.FilledRect();
            const float fx0 = (filled.XMin() - own.XMin()) / own.width, fx1 = (filled.XMax() - own.XMin()) / own.width;
            const float fy0 = (filled.YMin() - own.YMin()) / own.height,
                        fy1 = (filled.YMax() - own.YMin()) / own.height;
            screen = Engine::Rect::MinMaxRect(screen.x + screen.width * fx0, screen.y + screen.height * fy0,
                                              screen.x + screen.width * fx1, screen.y + screen.height * fy1);
            uv = Engine::Rect::MinMaxRect(uv.x + uv.width * fx0, uv.y + uv.height * fy0, uv.x + uv.width * fx1,
                                          uv.y + uv.height * fy1);
        }
    }
    if (texture && image.GetImageType() == Engine::Image::Type::Sliced && own.width > 0.0f && own.height > 0.0f) {
        // Slice rectangles are in the image's own units and get mapped to the screen; their uv
        // runs over the sprite's part, so it is scaled into uv.
        std::array<Engine::Image::Slice, 9> slices;
        const int count = image.Slices(slices);
        const auto x = [&](float u) { return screen.x + (u - own.x) / own.width * screen.width; };
        const auto y = [&](float v) { return screen.y + (v - own.y) / own.height * screen.height; };
        for (int i = 0; i < count; ++i) {
            const Engine::Rect& r = slices[i].rect;
            const Engine::Rect& p = slices[i].uv;
            Quad(texture, Engine::Rect::MinMaxRect(x(r.XMin()), y(r.YMin()), x(r.XMax()), y(r.YMax())),
                 Engine::Rect::MinMaxRect(uv.x + uv.width * p.XMin(), uv.y + uv.height * p.YMin(),
                                          uv.x + uv.width * p.XMax(), uv.y + uv.height * p.YMax()),
                 color);
        }
        return;
    }
    if (texture) {
        Quad(texture, screen, uv, color);
        return;
    }
    // Rounded corners would let the scene show through at the corners of the screen.
    if (backdrop) {
        Quad(_textures.White(), screen, uv, color);
        return;
    }
    // The corner radius is in the image's own units, so it grows with the picture: own width 200
    // shown at 300 gives 1.5. The uncut frame is used, so a fill does not change the radius.
    const float scale = own.width > 0.0f ? frame.width / own.width : 1.0f;
    Panel(screen, CornerRadius * scale, color);
}

void UiRenderer::DrawText(const Engine::Text& text, const Engine::Rect screen) {
    if (!_glyphs.HasFont() || text.GetText().empty())
        return;
    const Engine::Rect own = text.GetRectTransform()->GetRect();
    const float scale = own.width > 0.0f ? screen.width / own.width : 1.0f;
    // A text scaled below the smallest glyph (a hint growing from nothing) is not drawn: clamped up to that size it
    // would wrap letter by letter down its squeezed rectangle.
    const float pixelSize = text.GetFontSize() * scale;
    if (pixelSize < GlyphAtlas::MinPixelSize)
        return;
    DrawString(text.GetText(), screen, static_cast<int>(std::lround(pixelSize)), text.GetAlignment(),
               text.DisplayColor());
}

// Decodes the text, breaks it into lines, places the block by its anchor, then queues glyph quads.
// Light text is drawn in two passes, rim first.
void UiRenderer::DrawString(const std::string& utf8, Engine::Rect screen, int pixelSize, Engine::TextAnchor alignment,
                            Engine::Color color) {
    if (!_glyphs.HasFont() || utf8.empty())
        return;
    const int size = std::clamp(pixelSize, GlyphAtlas::MinPixelSize, GlyphAtlas::MaxPixelSize);
    // About a fourteenth of the size and at least one pixel: size 56 gives 4. Dark text gets none.
    const int outline = Luminance(color) > 0.45f ? std::max(1, static_cast<int>(std::lround(size / 14.0f))) : 0;

    _characters.clear();
    for (std::size_t at = 0; at < utf8.size();)
        _characters.push_back(NextCharacter(utf8, at));

    // Lines: broken at line feeds and wrapped at the rectangle's width, at the last space when the line has one.
    struct Line {
        std::size_t begin, end;
        int width;
    };
    // Text beyond 64 lines is not drawn.
    std::array<Line, 64> lines{};
    std::size_t lineCount = 0;
    const auto advanceOf = [&](char32_t c) {
        const Glyph* g = _glyphs.Get(c, size, 0);
        return g ? g->advance : 0;
    };
    std::size_t begin = 0;
    // The equality lets a final line feed open an empty last line, which counts towards the
    // block's height.
    while (begin <= _characters.size() && lineCount < lines.size()) {
        int width = 0;
        std::size_t end = begin, lastSpace = SIZE_MAX;
        for (; end < _characters.size() && _characters[end] != U'\n'; ++end) {
            const int advance = advanceOf(_characters[end]);
            // A line takes at least one character even when that is too wide; without this the
            // loop would not advance in a very narrow rectangle.
            if (width + advance > screen.width && end > begin) {
                if (lastSpace != SIZE_MAX)
                    end = lastSpace;
                break;
            }
            if (_characters[end] == U' ')
                lastSpace = end;
            width += advance;
        }
        // Measured again, since breaking at a space hands characters already counted to the next
        // line.
        int measured = 0;
        for (std::size_t i = begin; i < end; ++i)
            measured += advanceOf(_characters[i]);
        lines[lineCount++] = {begin, end, measured};
        if (end >= _characters.size())
            break;
        // Past the line feed or the space the line broke at.
        begin = (_characters[end] == U'\n' || _characters[end] == U' ') ? end + 1 : end;
    }

    const int lineHeight = _glyphs.LineHeight(size);
    const float total = static_cast<float>(lineHeight * static_cast<int>(lineCount));
    // Relies on anchors numbered row by row from the top left: 4 gives row 1, column 1, the middle
    // of both.
    const int anchor = static_cast<int>(alignment);
    const int row = anchor / 3, column = anchor % 3;
    // The upper edge of the block, with y upwards. In a rectangle from 0 to 100, a block 40 high
    // that is centred starts at 70 and ends at 30.
    const float top = row == 0   ? screen.YMax()
                      : row == 1 ? screen.y + (screen.height + total) * 0.5f
                                 : screen.y + total;
    const float atlas = static_cast<float>(_glyphs.Size());
    // The rims of the whole text come before the fills, so that one letter's rim never covers its
    // neighbour.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const int rim = pass == 0 ? outline : 0;
        Engine::Color tint = color;
        if (pass == 0)
            tint = Engine::Color(Outline.r, Outline.g, Outline.b, Outline.a * color.a);
        for (std::size_t l = 0; l < lineCount; ++l) {
            const Line& line = lines[l];
            float x = column == 0   ? screen.x
                      : column == 1 ? screen.x + (screen.width - line.width) * 0.5f
                                    : screen.XMax() - line.width;
            // Whole pixels keep the glyphs sharp.
            x = std::round(x);
            const float lineTop = std::round(top - static_cast<float>(lineHeight * static_cast<int>(l)));
            for (std::size_t i = line.begin; i < line.end; ++i) {
                // The plain glyph sets the advance in both passes, so rim and fill stay aligned.
                const Glyph* fill = _glyphs.Get(_characters[i], size, 0);
                const Glyph* g = rim ? _glyphs.Get(_characters[i], size, rim) : fill;
                if (g && g->width > 0) {
                    const Engine::Rect box(x + g->offsetX, lineTop - g->offsetY - g->height, g->width, g->height);
                    const Engine::Rect texels(g->x / atlas, (g->y + g->height) / atlas, g->width / atlas,
                                              -g->height / atlas);
                    Quad(_glyphs.Texture(), box, texels, tint);
                }
                x += fill ? fill->advance : 0;
            }
        }
    }
}

// Two triangles sharing the diagonal from a to d. Flipped uv passes through as it is, and culling
// is off, so winding does not matter.
void UiRenderer::Quad(GLuint texture, Engine::Rect s, Engine::Rect uv, Engine::Color c) {
    const Vertex a{s.XMin(), s.YMin(), uv.XMin(), uv.YMin(), c.r, c.g, c.b, c.a};
    const Vertex b{s.XMax(), s.YMin(), uv.XMax(), uv.YMin(), c.r, c.g, c.b, c.a};
    const Vertex d{s.XMax(), s.YMax(), uv.XMax(), uv.YMax(), c.r, c.g, c.b, c.a};
    const Vertex e{s.XMin(), s.YMax(), uv.XMin(), uv.YMax(), c.r, c.g, c.b, c.a};
    Triangle(texture, a, b, d);
    Triangle(texture, a, d, e);
}

// Nine patches cut from the disc texture. The radius is limited to half the shorter side: 60 on a
// 300 by 80 panel becomes 40, with columns at 0, 40, 260 and 300.
void UiRenderer::Panel(Engine::Rect s, float radius, Engine::Color color) {
    radius = std::max(0.0f, std::min({radius, s.width * 0.5f, s.height * 0.5f}));
    const float xs[] = {s.XMin(), s.XMin() + radius, s.XMax() - radius, s.XMax()};
    const float ys[] = {s.YMin(), s.YMin() + radius, s.YMax() - radius, s.YMax()};
    // The middle patches have a uv span of zero, so they stretch the disc's centre line instead of
    // its curve. Patches without area are skipped below.
    constexpr float Slice[] = {0.0f, 0.5f, 0.5f, 1.0f};
    const GLuint texture = PanelTexture();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                Quad(texture, Engine::Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                     Engine::Rect::MinMaxRect(Slice[i], Slice[j], Slice[i + 1], Slice[j + 1]), color);
}

void UiRenderer::RadialFill(GLuint texture, Engine::Rect s, Engine::Rect uv, const Engine::Image& image,
                            Engine::Color c) {
    // Worked in the rectangle's own 0..1 square, as the image decides what is filled: rays from the centre to the
    // square's edge, with the corners between them added so that each piece of the fan lies along one edge.
    static constexpr float Start[] = {-0.25f * Turn, 0.0f, 0.25f * Turn, 0.5f * Turn};
    // Angles count anticlockwise from the right, so the four starts are down, right, up and left.
    const float start = Start[static_cast<int>(image.GetFillOrigin()) & 3];
    const float sign = image.GetFillClockwise() ? -1.0f : 1.0f;
    const float sweep = image.GetFillAmount() * Turn;
    std::array<float, 6> steps{};
    std::size_t count = 0;
    steps[count++] = 0.0f;
    for (int k = 0; k < 4; ++k) {
        // How far along the sweep each corner lies, brought into 0 to one turn. Starting up and
        // going clockwise, the corner at 45 degrees is 45 along and the one at 135 is 315 along; a
        // quarter fill then takes in just the first.
        float along = std::fmod(sign * ((0.125f + 0.25f * k) * Turn - start), Turn);
        if (along < 0.0f)
            along += Turn;
        if (along > 0.0f && along < sweep)
            steps[count++] = along;
    }
    steps[count++] = sweep;
    // At most six: an insertion sort (the optimiser warns about std::sort's unrolled loop on so short an array).
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && steps[j] < steps[j - 1]; --j)
            std::swap(steps[j], steps[j - 1]);
    const auto vertexAt = [&](float nx, float ny) {
        return Vertex{
            s.x + s.width * nx, s.y + s.height * ny, uv.x + uv.width * nx, uv.y + uv.height * ny, c.r, c.g, c.b, c.a};
    };
    const auto edgeAt = [&](float along) {
        const float angle = start + sign * along;
        const float dx = std::cos(angle), dy = std::sin(angle);
        // Stretches the ray until its larger component reaches 0.5, the square's edge. At 45
        // degrees t is about 0.707 and the point is exactly the corner.
        const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return vertexAt(0.5f + dx * t, 0.5f + dy * t);
    };
    const Vertex centre = vertexAt(0.5f, 0.5f);
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (steps[i + 1] > steps[i])
            Triangle(texture, centre, edgeAt(steps[i]), edgeAt(steps[i + 1]));
}

// Use comes first: it may flush, and these vertices must join the batch of their own texture. The
// placement is applied here, to copies, so shared corners are turned once for each triangle.
void UiRenderer::Triangle(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    Use(texture);
    for (Vertex v : {a, b, c}) {
        const Engine::Vector2 p = _placement.Apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        _vertices.push_back(v);
    }
}

// Consecutive triangles with one texture share a draw call; a change sends the batch first, which
// keeps the drawing order.
void UiRenderer::Use(GLuint texture) {
    if (texture == _texture)
        return;
    Flush();
    _texture = texture;
}

void UiRenderer::Flush() {
    if (_vertices.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    // Grows to at least twice the old capacity, so a lengthening UI does not reallocate at each
    // step. Nothing is lost, as the whole batch is uploaded next.
    if (bytes > _bufferCapacity) {
        _bufferCapacity = std::max(bytes, _bufferCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_drawCalls;
    // Must be emptied, or the next flush would draw this batch again.
    _vertices.clear();
}

} // namespace Desktop
