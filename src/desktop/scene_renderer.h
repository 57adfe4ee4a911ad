// Draws the engine's scene: the sky, the sun's shadow map, every active mesh renderer, then the transparent ones
// back to front, then the particles as camera-facing quads, the developer view's lines if any, then the UI above it
// all.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "desktop/gl_program.h"
#include "desktop/gpu_material_cache.h"
#include "desktop/gpu_mesh_cache.h"
#include "desktop/gpu_texture_cache.h"
#include "desktop/render_target.h"
#include "desktop/ui_renderer.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"

namespace Engine {
class Transform;
}

namespace Desktop {

/// Where the picture is seen from: the main camera as the camera brain left it, or a view of the level's start
/// while the scene has no camera.
struct RenderView {
    Engine::Matrix4x4 view;
    Engine::Matrix4x4 projection;
    Engine::Matrix4x4 viewProjection;
    Engine::Vector3 position;
    Engine::Vector3 forward;
    Engine::Vector3 right;
    Engine::Vector3 up;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Engine::Color background;

    static RenderView FromScene(int width, int height);
};

struct RenderStats {
    int drawCalls = 0;
    int particles = 0;
};

class SceneRenderer {
public:
    /// Needs a current OpenGL 3.3 context; throws `std::runtime_error` when a shader does not build.
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws the scene as it is now into the offscreen target of the given size.
    void Render(int width, int height);
    /// Shows the last picture in the window's framebuffer.
    void PresentToWindow() const { _target.BlitTo(0); }
    /// The last picture's pixels.
    void ReadPixels(RgbaImage& image) { _target.Read(image); }

    /// Samples per pixel of the picture (0 or 1 for none); 4 unless set.
    void SetSamples(int samples) { _samples = samples; }
    void SetShadows(bool on) { _shadows = on; }
    /// Whether the UI is drawn over the scene; on unless set.
    void SetUi(bool on) { _uiOn = on; }

    /// One end of a line: world position and colour.
    struct LineVertex {
        float x, y, z;
        float r, g, b, a;
    };
    /// Lines drawn over the scene and under the UI, seen through everything (the developer view's gizmos): pairs of
    /// vertices. Not owned: the list must outlive the renderer or be unset (null, the default: no lines).
    void SetLines(const std::vector<LineVertex>* lines) { _lines = lines; }
    const RenderStats& Stats() const { return _stats; }
    const GpuMeshCache& Meshes() const { return _meshes; }
    const GpuMaterialCache& Materials() const { return _materials; }
    const UiRenderer& Ui() const { return _ui; }
    UiRenderer& Ui() { return _ui; }

    static constexpr int ShadowMapSize = 2048;

private:
    struct DrawItem {
        const GpuMesh* mesh;
        const GpuMaterial* material;
        Engine::Matrix4x4 model;
        /// Distance along the view, for the back-to-front order of the transparent ones.
        float depth;
        bool mirrored;
        /// False for what only the sun sees: drawn into the shadow map alone.
        bool inView;
    };
    struct ParticleVertex {
        float x, y, z;
        float cornerX, cornerY;
        float r, g, b, a;
    };

    void Collect(const RenderView& view);
    void SetUpLight(const RenderView& view);
    void DrawShadowMap();
    void SetUpSky(const RenderView& view, int height);
    void SetSkyUniforms(const GlProgram& program, const RenderView& view) const;
    void DrawSky(const RenderView& view);
    void DrawSurfaces(const RenderView& view, const std::vector<DrawItem>& items);
    void DrawParticles(const RenderView& view);
    void DrawLines(const RenderView& view);

    GlProgram _surface;
    GlProgram _shadow;
    GlProgram _sky;
    GlProgram _particle;
    GlProgram _line;
    GpuMeshCache _meshes;
    GpuTextureCache _textures;
    GpuMaterialCache _materials;
    RenderTarget _target;
    /// Draws with the scene's textures, so it comes after them.
    UiRenderer _ui{_textures};

    GLuint _shadowFramebuffer = 0;
    GLuint _shadowTexture = 0;
    GLuint _emptyVao = 0;
    GLuint _particleVao = 0;
    GLuint _particleBuffer = 0;
    std::size_t _particleBufferCapacity = 0;
    GLuint _lineVao = 0;
    GLuint _lineBuffer = 0;
    std::size_t _lineBufferCapacity = 0;
    const std::vector<LineVertex>* _lines = nullptr;

    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    std::vector<ParticleVertex> _particleVertices;

    Engine::Vector3 _lightDir;
    Engine::Color _lightColor;
    Engine::Matrix4x4 _lightViewProjection;
    Engine::Color _skyTop;
    Engine::Color _skyHorizon;
    float _skyFrom = 0.5f;
    float _viewportHeight = 1.0f;
    int _frame = 0;
    int _samples = 4;
    bool _shadows = true;
    bool _uiOn = true;
    RenderStats _stats;
};

} // namespace Desktop
