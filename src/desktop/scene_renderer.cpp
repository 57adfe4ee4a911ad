// The scene renderer.
#include "desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "desktop/shaders.h"
#include "platform/camera/camera_brain.h"
#include "platform/engine/camera/camera.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/light.h"
#include "platform/engine/rendering/render_settings.h"
#include "platform/engine/rendering/renderer.h"

namespace Desktop {
namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

// The view while the scene has no camera: behind and above the start of the track, looking down it.
constexpr Vector3 DefaultViewPosition{0.0f, 6.5f, -7.5f};
// From the default position the line to this point is (0, -6, 17.5), a look downwards of about 19
// degrees.
constexpr Vector3 DefaultViewTarget{0.0f, 0.5f, 10.0f};
// The sun while the scene has none: from the upper left behind the camera, warm and soft.
constexpr Vector3 DefaultSunEuler{50.0f, -30.0f, 0.0f};
// Used as it stands, while a light from the scene has its colour multiplied by its intensity.
constexpr Engine::Color DefaultSunColor{0.7f, 0.67f, 0.62f, 1.0f};
// The shadow map covers a square this many units across, centred this far ahead of the camera.
constexpr float ShadowRadius = 26.0f;
// Measured along the view direction, so the covered area follows where the camera looks and little
// of it is spent behind.
constexpr float ShadowFocusAhead = 18.0f;
// The light's eye sits half of this, 80 units, back from the focus, which leaves about as much
// room for casters in front of it as for surfaces beyond.
constexpr float ShadowDepth = 160.0f;
// The sky's gradient starts no higher than this on the screen (0 bottom, 1 top).
constexpr float SkyBandStartsBelow = 0.85f;
// Steps of depth offset that tell overlapping coplanar surfaces apart.
constexpr int DepthSteps = 8;
// Unused meshes and materials are freed after this many frames.
constexpr int ForgetAfterFrames = 300;

// GL views look down -z; ours look down +z.
const Matrix4x4 FlipZ = Matrix4x4::Scale({1.0f, 1.0f, -1.0f});

Matrix4x4 LocalMatrix(const Engine::Transform& t) {
    return Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
}

// Each parent is multiplied on the left, so the child's own transform applies first. Working with
// matrices keeps the skew of a rotated child under an unevenly scaled parent, which one position,
// rotation and scale cannot express.
Matrix4x4 WorldMatrix(const Engine::Transform& t) {
    Matrix4x4 m = LocalMatrix(t);
    for (const Engine::Transform* p = t.Parent(); p; p = p->Parent())
        m = LocalMatrix(*p) * m;
    return m;
}

// Covers the upper-left 3 by 3 part, leaving out translation. Collect needs only its sign: scale
// (-1, 1, 1) gives -1, a mirror image, while (-1, -1, 1) gives 1, a plain half turn.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// GL_FALSE means the array is taken column by column, so the matrix must be stored that way. As
// with the other setters here, the program must already be in use.
void SetMatrix(GLint location, const Matrix4x4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
}

void SetNormalMatrix(GLint location, const Matrix4x4& model) {
    // The inverse transpose keeps normals square to their surfaces under non-uniform scale.
    const Matrix4x4 inverse = model.Inverse();
    // Reading the inverse with its indices swapped gives the transpose. A model scaled by (2, 1,
    // 1) thus multiplies a normal's x by 0.5. The translation falls outside the 3 by 3 part.
    float n[9];
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            n[column * 3 + row] = inverse(column, row);
    glUniformMatrix3fv(location, 1, GL_FALSE, n);
}

void SetColor3(GLint location, Engine::Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}

void SetVector3(GLint location, Vector3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}

// Leaves `unit` active, so a later glBindTexture elsewhere changes this unit. Collect fetches
// materials and their textures before the surface passes start binding.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// The six planes of what a view-projection matrix shows; a plane's xyz points inwards.
struct Frustum {
    // In the order left, right, bottom, top, near, far.
    Engine::Vector4 planes[6];

    // A point shows when its clip x, y and z lie between -w and w. For the left side that is x + w
    // >= 0, which is row 3 plus row 0 applied to the point; subtracting the row gives the opposite
    // side.
    explicit Frustum(const Matrix4x4& m) {
        const Engine::Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
        const Engine::Vector4 rows[3] = {r0, r1, r2};
        for (int i = 0; i < 3; ++i) {
            planes[i * 2] = r3 + rows[i];
            planes[i * 2 + 1] = r3 - rows[i];
        }
    }
    /// Whether any of a sphere may show.
    bool Touches(Vector3 centre, float radius) const {
        for (const Engine::Vector4& p : planes) {
            const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            // The planes are not normalised, so the radius is scaled by the normal's length. For
            // plane (2, 0, 0, 0) and radius 1, a centre at x = -0.9 gives -1.8, not below -2, and
            // is kept; x = -1.1 gives -2.2 and is rejected.
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius * length)
                return false;
        }
        // A sphere just outside a corner can pass all six tests. The error goes towards drawing
        // too much, so nothing visible is lost.
        return true;
    }
};

/// The largest stretch a matrix gives a length: how much a bounding sphere grows under it.
/// Writes this frame's vertices into a stream buffer (left bound), growing it to twice its size or more when short.
void StreamInto(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // From 0, a request for 100 bytes makes 100; one for 150 then makes 200. `capacity` is the
        // caller's own variable, so the size carries over to later frames.
        capacity = std::max(bytes, capacity * 2);
        // Allocates without filling. The buffer keeps its name, so vertex arrays that refer to it
        // stay valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    // Bytes past the new data are left from earlier frames, so draw counts must come from this
    // frame's vertices.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The columns are where the unit x, y and z axes land, so scale (1, 3, 2) gives 3 whatever the
// rotation.
float LargestScale(const Matrix4x4& m) {
    float largest = 0.0f;
    for (int column = 0; column < 3; ++column)
        largest = std::max(largest, Vector3(m(0, column), m(1, column), m(2, column)).Magnitude());
    return largest;
}

// Texture units of the surface program.
enum Unit {
    // The order must match the sampler names listed in the constructor, which gives name i the
    // unit i.
    MainUnit = 0,
    EmissionUnit,
    Slot1TexUnit,
    Slot1EmissionUnit,
    Slot1NoiseUnit,
    Slot2TexUnit,
    Slot2EmissionUnit,
    Slot2NoiseUnit,
    ShadowUnit
};

} // namespace

// Takes the main camera, failing that the first of all cameras, and failing that the fixed default
// view. The result is a snapshot that the passes of one frame share.
RenderView RenderView::FromScene(int width, int height) {
    RenderView v;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera && !Engine::Camera::AllCameras().empty())
        camera = Engine::Camera::AllCameras().front();
    Quaternion rotation;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    v.background = Engine::Color(0.55f, 0.78f, 0.95f, 1.0f);
    if (camera) {
        const Engine::Transform* t = camera->GetTransform();
        v.position = t->Position();
        rotation = t->Rotation();
        v.fieldOfView = camera->GetFieldOfView();
        // While a virtual camera is active, the brain's field of view takes the place of the
        // camera's own.
        if (auto* brain = camera->GetComponent<CameraRig::CameraBrain>(); brain && brain->ActiveVirtualCamera())
            v.fieldOfView = brain->FieldOfView();
        v.nearClip = camera->GetNearClipPlane();
        v.farClip = camera->GetFarClipPlane();
        v.background = camera->GetBackgroundColor();
        orthographic = camera->GetOrthographic();
        orthographicSize = camera->GetOrthographicSize();
    } else {
        v.position = DefaultViewPosition;
        rotation = Quaternion::LookRotation(DefaultViewTarget - DefaultViewPosition);
    }
    // The limits keep the projection finite: at 180 degrees the tangent of the half angle has no
    // finite value, and at 0 it would be divided by.
    v.fieldOfView = std::clamp(v.fieldOfView, 1.0f, 179.0f);
    v.nearClip = std::max(v.nearClip, 0.01f);
    // Comes after the near plane is settled, since it depends on it: near 5 with far 1 becomes far
    // 5.01, so the depth range is not empty.
    v.farClip = std::max(v.farClip, v.nearClip + 0.01f);
    v.forward = rotation * Vector3::Forward();
    v.right = rotation * Vector3::Right();
    v.up = rotation * Vector3::Up();
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // The view is the inverse of the camera's pose. Its scale is fixed at one, so a scaled camera
    // object does not resize the world. FlipZ stands on the left to act in view space: a point 10
    // ahead ends at z = -10.
    v.view = FlipZ * Matrix4x4::TRS(v.position, rotation, Vector3::One()).Inverse();
    // The orthographic size is half the visible height: size 5 at aspect 2 shows 20 units by 10.
    v.projection = orthographic ? Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect,
                                                   -orthographicSize, orthographicSize, v.nearClip, v.farClip)
                                : Matrix4x4::Perspective(v.fieldOfView, aspect, v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

// Needs a current GL context. Makes the objects that last as long as the renderer; meshes and
// materials are fetched later, in Collect.
SceneRenderer::SceneRenderer() {
    _surface.Build("surface", Shaders::SurfaceVertexShader, Shaders::SurfaceFragmentShader);
    _shadow.Build("shadow", Shaders::ShadowVertexShader, Shaders::ShadowFragmentShader);
    _sky.Build("sky", Shaders::SkyVertexShader, Shaders::SkyFragmentShader);
    _particle.Build("particle", Shaders::ParticleVertexShader, Shaders::ParticleFragmentShader);
    _line.Build("line", Shaders::LineVertexShader, Shaders::LineFragmentShader);

    // glUniform acts on the program in use. The unit numbers stay in the program afterwards, so
    // setting them once is enough.
    glUseProgram(_surface.Id());
    const char* samplers[] = {"uMainTex",  "uEmissionTex",   "uSlot1Tex",   "uSlot1Emission", "uSlot1Noise",
                              "uSlot2Tex", "uSlot2Emission", "uSlot2Noise", "uShadowMap"};
    for (int i = 0; i < 9; ++i)
        glUniform1i(_surface.Uniform(samplers[i]), i);
    glUseProgram(0);

    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now yields the result of a depth test instead of the depth: it passes where the
    // reference is no farther than what the map stores. With linear filtering the results of
    // neighbouring texels can be blended, which softens edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // The framebuffer has no colour attachment, and OpenGL 3.3 calls it incomplete unless its draw
    // and read buffers are set to none.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // The core profile refuses to draw with no vertex array bound. This one has no attributes and
    // serves the sky.
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_particleVao);
    glGenBuffers(1, &_particleBuffer);
    glBindVertexArray(_particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    // A vertex is nine floats: position at byte 0, corner at 12, colour at 20. The order must
    // match what DrawParticles pushes and the attribute numbers the shader expects.
    const GLsizei stride = sizeof(ParticleVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glGenVertexArrays(1, &_lineVao);
    glGenBuffers(1, &_lineBuffer);
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    // Seven floats: position at byte 0 and colour at 12.
    const GLsizei lineStride = sizeof(LineVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, lineStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);

    _opaque.reserve(1024);
    _transparent.reserve(256);
    // Room for 1024 particles at six vertices each. The three lists grow past their reserve when
    // needed and keep the memory between frames.
    _particleVertices.reserve(6 * 1024);
}

// Deletes GL objects by name, so the context they were made in must still be current.
SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteVertexArrays(1, &_particleVao);
    glDeleteBuffers(1, &_particleBuffer);
    glDeleteVertexArrays(1, &_lineVao);
    glDeleteBuffers(1, &_lineBuffer);
}

// Leaves the finished picture in `_target`; showing or reading it is a separate step.
void SceneRenderer::Render(int width, int height) {
    // The caches receive this number as the time of last use, which the clean-up at the end
    // compares against.
    ++_frame;
    _stats = {};
    const RenderView view = RenderView::FromScene(width, height);
    // Must come before Collect, which tests meshes against the light's volume. Collect in turn
    // fills the list that DrawShadowMap goes through.
    SetUpLight(view);
    Collect(view);
    SetUpSky(view, height);
    // Drawn before the target is bound, because it switches framebuffer and viewport; Bind sets
    // both again.
    if (_shadows)
        DrawShadowMap();

    _target.Bind(width, height, _samples);
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    // glClear obeys the depth mask, so with writes left off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Our front faces wind clockwise as seen, and the flip into GL's view keeps what is seen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawSurfaces(view, _opaque);
    // Farthest first, because blending depends on what is already there. The order goes by the
    // centre of each mesh's bounds, so large or crossing meshes are ordered as wholes.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    // Alpha has its own factors so the picture stays opaque: 0.4 drawn over 1 gives 0.4 + 0.6 = 1,
    // where the colour factors would give 0.16 + 0.6 = 0.76.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depths but write none, so they do
    // not hide each other or the particles.
    glDepthMask(GL_FALSE);
    DrawSurfaces(view, _transparent);
    DrawParticles(view);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    // With the depth test off, lines show through the scene. Blending is still on, so their alpha
    // counts.
    glDisable(GL_DEPTH_TEST);
    DrawLines(view);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    if (_uiOn)
        _ui.Render(width, height);

    // Frame 600 drops what was last used before about frame 300. This waits until drawing is done
    // because the draw items point at cached meshes and materials; Collect empties both lists
    // before they are read again.
    if (_frame % ForgetAfterFrames == 0) {
        _meshes.DropUnusedSince(_frame - ForgetAfterFrames);
        _materials.DropUnusedSince(_frame - ForgetAfterFrames);
    }
}

// Turns the renderers into draw items, one per material slot. Expects the light to be set up for
// this frame.
void SceneRenderer::Collect(const RenderView& view) {
    _opaque.clear();
    _transparent.clear();
    const Frustum seen(view.viewProjection), lit(_lightViewProjection);
    for (Engine::Renderer* renderer : Engine::Renderer::AllRenderers()) {
        Engine::Mesh* mesh = renderer->DrawnMesh();
        if (!mesh)
            continue;
        // Asked for before the visibility test, so meshes out of view are uploaded too and are not
        // forgotten while a renderer still has them.
        const GpuMesh* gpu = _meshes.Get(*mesh, _frame);
        if (!gpu || gpu->indexCount == 0)
            continue;
        // A skinned mesh has no bone weights to bend it by: it is drawn as posed in its renderer's own space.
        const Matrix4x4 model = WorldMatrix(*renderer->GetTransform());
        // The sphere encloses the mesh's bounding box: extents (1, 2, 2) give a radius of 3, and a
        // model whose largest scale is 2 makes it 6.
        const Vector3 centre = model.MultiplyPoint(mesh->GetBounds().center);
        const float radius = mesh->GetBounds().extents.Magnitude() * LargestScale(model);
        // What the camera cannot see is still drawn into the shadow map where it may cast a shadow into view.
        const bool inView = seen.Touches(centre, radius);
        if (!inView && !(_shadows && lit.Touches(centre, radius)))
            continue;
        // Distance along the view direction, not straight to the camera, so meshes side by side on
        // the screen compare by how deep they lie.
        const float depth = Vector3::Dot(centre - view.position, view.forward);
        // A mirrored model turns its triangles' winding around; DrawSurfaces switches the front
        // face for it.
        const bool mirrored = Determinant3(model) < 0.0f;
        // A mesh of one part drawn with several materials is drawn once per material, each over the last.
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            Engine::Material* material = renderer->SharedMaterialAt(slot);
            if (!material)
                continue;
            // The draw item keeps the address of this entry, so the cache must not move its
            // entries while later calls add more.
            const GpuMaterial& m = _materials.Get(*material, _textures, _frame);
            // Opaque items are listed even when out of view, since the shadow pass wants them and
            // DrawSurfaces skips them. Transparent ones cast no shadow, so out of view they are
            // dropped.
            if (!m.transparent)
                _opaque.push_back({gpu, &m, model, depth, mirrored, inView});
            else if (inView)
                _transparent.push_back({gpu, &m, model, depth, mirrored, inView});
        }
    }
}

// Works out the direction and colour for shading, and the light's own view-projection, used both
// to draw the shadow map and to look it up.
void SceneRenderer::SetUpLight(const RenderView& view) {
    const Engine::Light* sun = nullptr;
    // The first directional light in the list wins; further ones and other kinds add nothing here.
    for (const Engine::Light* light : Engine::Light::AllLights())
        if (light->GetLightType() == Engine::LightType::Directional) {
            sun = light;
            break;
        }
    const Vector3 travel =
        sun ? sun->GetTransform()->Forward() : Quaternion::Euler(DefaultSunEuler) * Vector3::Forward();
    // Points from the surface back towards the light, the opposite of the way the light travels.
    _lightDir = (-travel).Normalized();
    _lightColor = sun ? sun->GetColor() * sun->GetIntensity() : DefaultSunColor;

    Vector3 focus = view.position + view.forward * ShadowFocusAhead;
    const Quaternion lightRotation = Quaternion::LookRotation(travel);
    // Moving the square a whole texel at a time keeps shadow edges from crawling as the camera moves.
    const float texel = 2.0f * ShadowRadius / static_cast<float>(ShadowMapSize);
    const Vector3 right = lightRotation * Vector3::Right(), up = lightRotation * Vector3::Up();
    // The focus is measured along the light's right and up axes, since those are the directions
    // the map's texels run in.
    const float alongRight = Vector3::Dot(focus, right), alongUp = Vector3::Dot(focus, up);
    // Adds the gap to the nearest whole texel. If a texel were 0.5 units, an alongRight of 3.3
    // would round to 3.5 and the focus would shift by 0.2. Movement along the light's direction is
    // left alone, as it shifts depth and not texels.
    focus += right * (std::round(alongRight / texel) * texel - alongRight) +
             up * (std::round(alongUp / texel) * texel - alongUp);
    const Vector3 eye = focus - travel * (ShadowDepth * 0.5f);
    const Matrix4x4 lightView = FlipZ * Matrix4x4::TRS(eye, lightRotation, Vector3::One()).Inverse();
    // The box reaches 26 units to either side of the focus, so a side is 52. With the eye 80 units
    // back, the focus lies in the middle of the depth range.
    _lightViewProjection =
        Matrix4x4::Ortho(-ShadowRadius, ShadowRadius, -ShadowRadius, ShadowRadius, 0.1f, ShadowDepth) * lightView;
}

// Draws depth as the light sees it. Goes through the opaque list with the items the camera cannot
// see included, because their shadows may fall into view.
void SceneRenderer::DrawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle write depth, so open sheets cast shadows whichever way they face,
    // and mirrored models need no change of winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes. Without it, rounding
    // would let lit surfaces shadow themselves in stripes.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(_shadow.Id());
    SetMatrix(_shadow.Uniform("uLightViewProjection"), _lightViewProjection);
    const GLint model = _shadow.Uniform("uModel");
    const GpuMesh* bound = nullptr;
    for (const DrawItem& item : _opaque) {
        if (item.material->unlit)
            continue;
        // Neighbouring items often come from one renderer and share a mesh, so the binding is
        // skipped when it would not change.
        if (item.mesh != bound) {
            glBindVertexArray(item.mesh->vao);
            bound = item.mesh;
        }
        SetMatrix(model, item.model);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Works out the sky values SetSkyUniforms hands to the shaders, so it must run before the first
// pass that uses them.
void SceneRenderer::SetUpSky(const RenderView& view, int height) {
    const Engine::Material* sky = Engine::RenderSettings::GetSkybox();
    _skyTop = sky ? sky->GetMainColor() : view.background;
    // With fog on, the horizon takes the fog's colour, so distant surfaces can fade into it. With
    // fog off both colours are the same and the gradient is flat.
    _skyHorizon = Engine::RenderSettings::GetFog() ? Engine::RenderSettings::GetFogColor() : _skyTop;
    // Where the level's ground plane meets the sky, on the screen.
    float horizon = 0.5f;
    const Vector3 flat(view.forward.x, 0.0f, view.forward.z);
    // Looking straight up or down leaves no level direction to normalise; the else branch handles
    // that.
    if (flat.Magnitude() > 1e-3f) {
        // A point straight ahead at the camera's own height, the level that flat ground approaches
        // far away. Half the far distance keeps it inside the depth range.
        const Vector3 far = view.position + flat.Normalized() * (view.farClip * 0.5f);
        const Engine::Vector4 clip = view.viewProjection * Engine::Vector4(far.x, far.y, far.z, 1.0f);
        // A w near zero or below means the point is beside or behind the camera; the middle of the
        // screen is kept then. Otherwise -1 to 1 becomes 0 to 1, so 0.4 gives 0.7.
        if (clip.w > 1e-4f)
            horizon = clip.y / clip.w * 0.5f + 0.5f;
    } else {
        // Looking straight up puts the horizon at the bottom, straight down at the top, where the
        // clamp then lowers it to 0.85.
        horizon = view.forward.y > 0.0f ? 0.0f : 1.0f;
    }
    // The gradient always leaves the top of the screen the sky's own colour, even with the horizon above it.
    _skyFrom = std::clamp(horizon, 0.0f, SkyBandStartsBelow);
    // Kept at 1 or more, matching the smallest height the render target accepts.
    _viewportHeight = static_cast<float>(std::max(height, 1));
}

// Shared by the sky, surface and particle programs so that their fog and gradient agree. `program`
// must already be in use, since glUniform writes to the current one.
void SceneRenderer::SetSkyUniforms(const GlProgram& program, const RenderView& view) const {
    SetColor3(program.Uniform("uSkyTop"), _skyTop);
    SetColor3(program.Uniform("uSkyHorizon"), _skyHorizon);
    glUniform2f(program.Uniform("uSkyBand"), _skyFrom, _viewportHeight);
    SetVector3(program.Uniform("uCameraPos"), view.position);
    // The third value is a switch: 1 with fog, 0 without.
    glUniform3f(program.Uniform("uFog"), Engine::RenderSettings::GetFogStartDistance(),
                Engine::RenderSettings::GetFogEndDistance(), Engine::RenderSettings::GetFog() ? 1.0f : 0.0f);
}

void SceneRenderer::DrawSky(const RenderView& view) {
    // The sky leaves the cleared depth untouched, so whatever is drawn afterwards covers it.
    // Render turns the test on again after this call.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(_sky.Id());
    SetSkyUniforms(_sky, view);
    glBindVertexArray(_emptyVao);
    // No attributes are supplied, so the vertex shader has to produce the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// Serves the opaque and the transparent pass alike. Blending and depth writes are left as Render
// set them, and items are drawn in the order given.
void SceneRenderer::DrawSurfaces(const RenderView& view, const std::vector<DrawItem>& items) {
    if (items.empty())
        return;
    glUseProgram(_surface.Id());
    const GlProgram& p = _surface;
    SetMatrix(p.Uniform("uViewProjection"), view.viewProjection);
    SetMatrix(p.Uniform("uLightViewProjection"), _lightViewProjection);
    SetVector3(p.Uniform("uLightDir"), _lightDir);
    SetColor3(p.Uniform("uLightColor"), _lightColor);
    const Engine::Color ambient = Engine::RenderSettings::GetAmbientLight();
    SetColor3(p.Uniform("uAmbientSky"), ambient);
    // Ambient light from below is 60 percent of that from above: 0.5 becomes 0.3.
    SetColor3(p.Uniform("uAmbientGround"), ambient * 0.6f);
    glUniform1i(p.Uniform("uShadows"), _shadows ? 1 : 0);
    SetSkyUniforms(p, view);
    glUniform1f(p.Uniform("uTime"), Engine::Time::GetTime());
    SetColor3(p.Uniform("uSkyColor"), _skyTop);
    // Stays bound for the whole pass, since materials use the eight units before it.
    BindTexture(ShadowUnit, _shadowTexture);

    // Uniform locations are fetched once here, so the loop does no lookups by name.
    const GLint model = p.Uniform("uModel"), normal = p.Uniform("uNormalMatrix"), color = p.Uniform("uColor"),
                emission = p.Uniform("uEmission"), unlit = p.Uniform("uUnlit"), water = p.Uniform("uWater"),
                road = p.Uniform("uRoad");
    const GLint slotParams[2] = {p.Uniform("uSlot1"), p.Uniform("uSlot2")};
    const GLint slotSpeeds[2] = {p.Uniform("uSlot1Speed"), p.Uniform("uSlot2Speed")};
    const GLint slotFlags[2] = {p.Uniform("uSlot1Flags"), p.Uniform("uSlot2Flags")};
    const GpuMesh* boundMesh = nullptr;
    const GpuMaterial* boundMaterial = nullptr;
    // Has to agree with the winding set on the next line, because the loop changes it only on a
    // difference.
    bool mirrored = false;
    glFrontFace(GL_CW);
    // Pieces laid end to end often overlap in one plane (road pieces along a curve); nudging each draw's depth by a
    // step of its own lets one of them win the overlap whole instead of both showing in speckles.
    glEnable(GL_POLYGON_OFFSET_FILL);
    int order = 0;
    for (const DrawItem& item : items) {
        if (!item.inView)
            continue;
        // The offsets run 0, -1 and so on to -7, then start again at 0 with the ninth draw.
        // Negative values pull towards the viewer. Skipped items use up no step.
        glPolygonOffset(0.0f, -static_cast<float>(order++ % DepthSteps));
        if (item.mirrored != mirrored) {
            mirrored = item.mirrored;
            // Mirrored triangles wind the other way; without the switch, culling would remove
            // their outsides and show the insides.
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        if (item.mesh != boundMesh) {
            glBindVertexArray(item.mesh->vao);
            boundMesh = item.mesh;
        }
        // Material uniforms and textures stay set between draws, so they are sent only when the
        // material differs from the previous item's.
        if (item.material != boundMaterial) {
            const GpuMaterial& m = *item.material;
            boundMaterial = item.material;
            glUniform4f(color, m.color.r, m.color.g, m.color.b, m.color.a);
            SetColor3(emission, m.emission);
            glUniform1i(unlit, m.unlit ? 1 : 0);
            glUniform1i(water, m.water ? 1 : 0);
            glUniform1i(road, m.road ? 1 : 0);
            BindTexture(MainUnit, m.mainTexture);
            BindTexture(EmissionUnit, m.emissionTexture);
            for (int i = 0; i < 2; ++i) {
                const BlendSlot& s = m.slots[static_cast<std::size_t>(i)];
                // Four settings share one vec4, the first being a switch for the slot. The shader
                // has to unpack them in this order.
                glUniform4f(slotParams[i], s.used ? 1.0f : 0.0f, s.degree, s.noisePower, s.smoothness);
                glUniform4f(slotSpeeds[i], s.speed.x, s.speed.y, s.emissionSpeed.x, s.emissionSpeed.y);
                glUniform2f(slotFlags[i], s.hasEmission ? 1.0f : 0.0f, s.hasNoise ? 1.0f : 0.0f);
                // Bound for unused slots too, so that no unit keeps the texture of the material
                // before.
                BindTexture(i == 0 ? Slot1TexUnit : Slot2TexUnit, s.texture);
                BindTexture(i == 0 ? Slot1EmissionUnit : Slot2EmissionUnit, s.emission);
                BindTexture(i == 0 ? Slot1NoiseUnit : Slot2NoiseUnit, s.noise);
            }
        }
        SetMatrix(model, item.model);
        SetNormalMatrix(normal, item.model);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The last item may have been mirrored; this puts back the winding Render chose.
    glFrontFace(GL_CW);
}

// Gathers the particles of all active systems into one buffer and draws them in a single call.
// They are not sorted, so overlapping ones blend in the order the systems list them.
void SceneRenderer::DrawParticles(const RenderView& view) {
    _particleVertices.clear();
    // Two triangles make a square, written out as six vertices since there is no index buffer. The
    // same numbers go to the shader as the position within the square.
    const float corners[6][2] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const Engine::Ref<Engine::ParticleSystem>& ref : Engine::ParticleSystem::LiveSystems()) {
        const Engine::ParticleSystem* system = ref.Get();
        if (!system || system->ParticleCount() == 0 || !system->GetSceneObject()->ActiveInHierarchy())
            continue;
        // Local particles are stored relative to their system and pass through its matrix, so they
        // move with it. The others are in world space already.
        const bool local = system->simulationSpace == Engine::ParticleSimulationSpace::Local;
        const Matrix4x4 world = local ? WorldMatrix(*system->GetTransform()) : Matrix4x4::Identity();
        const Vector3 scale = local ? system->GetTransform()->LossyScale() : Vector3::One();
        // A square facing the camera cannot follow uneven scale, so the largest axis counts: scale
        // (1, -3, 2) gives 3. The absolute value keeps mirrored systems from turning the squares
        // over.
        const float sizeScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        for (const Engine::Particle& particle : system->Particles()) {
            const Vector3 centre = local ? world.MultiplyPoint(particle.position) : particle.position;
            // Corners lie at -1 and 1, so half the size is needed: size 2 at scale 3 gives 3, a
            // square 6 units wide.
            const float half = 0.5f * particle.size * sizeScale;
            for (const auto& c : corners) {
                // Offsets run along the camera's right and up axes, which keeps the square facing
                // the screen from wherever it is seen.
                const Vector3 at = centre + view.right * (c[0] * half) + view.up * (c[1] * half);
                _particleVertices.push_back({at.x, at.y, at.z, c[0], c[1], particle.color.r, particle.color.g,
                                             particle.color.b, particle.color.a});
            }
            ++_stats.particles;
        }
    }
    if (_particleVertices.empty())
        return;
    StreamInto(_particleBuffer, _particleBufferCapacity, _particleVertices.data(),
               _particleVertices.size() * sizeof(ParticleVertex));
    glUseProgram(_particle.Id());
    SetMatrix(_particle.Uniform("uViewProjection"), view.viewProjection);
    SetSkyUniforms(_particle, view);
    // Particles show from either side. Render turns culling off after this pass anyway, so it is
    // not restored.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_particleVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_particleVertices.size()));
    ++_stats.drawCalls;
}

void SceneRenderer::DrawLines(const RenderView& view) {
    // `_lines` may be null, and one vertex makes no line. The vertices it points to must stay
    // valid until this call is over.
    if (!_lines || _lines->size() < 2)
        return;
    StreamInto(_lineBuffer, _lineBufferCapacity, _lines->data(), _lines->size() * sizeof(LineVertex));
    glUseProgram(_line.Id());
    SetMatrix(_line.Uniform("uViewProjection"), view.viewProjection);
    glBindVertexArray(_lineVao);
    // Rounds down to whole pairs: five vertices draw two lines and the fifth is ignored.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_lines->size() / 2 * 2));
    ++_stats.drawCalls;
}

} // namespace Desktop
