// The scene renderer on small scenes built in code, read back pixel by pixel: colours, light, shadow,
// transparency, the skin slots, emission, fog, particles, where the camera puts things, and what is uploaded when.
#include <cmath>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "desktop/offscreen_context.h"
#include "desktop/png_file.h"
#include "desktop/scene_renderer.h"
#include "desktop/window.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/camera/camera.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/light.h"
#include "platform/engine/rendering/mesh_filter.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/rendering/render_settings.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"
#include "support/virtual_display.h"

// The session bus library SDL loads keeps a buffer for the whole process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by its unmangled name, hence the extern "C", and takes
    // one suppression per line. The pattern hides leaks whose allocation stack passes through that
    // library; leaks from elsewhere are still reported.
    return "leak:libdbus-1.so\n";
}

namespace {

using namespace Engine;

// The window, the engine's screen and the render target share this size in both directions, so a
// point from the camera's conversions can be used directly as a pixel position.
constexpr int Size = 64;

// The graphics context and the renderer are made once for the suite, while each test builds its
// own scene. Counters and settings kept in the renderer therefore carry over from one test to the
// next, and tests have to compare against a starting value or put things back.
class SceneRendererTest : public TestSupport::EngineTest {
protected:
    static void SetUpTestSuite() {
        if (EvorunTest::VirtualDisplay::Export()) {
            Desktop::WindowOptions options;
            options.width = Size;
            options.height = Size;
            options.hidden = true;
            // Without vsync a frame does not wait for a display refresh.
            options.vsync = false;
            _window = Desktop::Window::Open(options, _problem);
        } else {
            _problem = EvorunTest::VirtualDisplay::Problem();
        }
        // Without a window, a context with no surface at all does as well: the renderer draws offscreen anyway.
        std::string offscreenProblem;
        // Tried when there is no window. If this fails as well, both reasons are joined for the
        // skip message and the renderer stays null, which is the sign SetUp goes by.
        if (!_window && !(_offscreen = Desktop::OffscreenContext::Open(offscreenProblem))) {
            _problem += "; " + offscreenProblem;
            return;
        }
        // Made after one of the two contexts has been opened, since OpenGL calls need a current
        // context.
        _renderer = std::make_unique<Desktop::SceneRenderer>();
        EvorunTest::VirtualDisplay::KeepGraphicsDriversLoaded();
    }
    // The reverse of the making: the renderer goes first, while the context that owns its OpenGL
    // objects still exists.
    static void TearDownTestSuite() {
        _renderer.reset();
        _window.reset();
        _offscreen.reset();
    }
    void SetUp() override {
        // The skip returns from this function at once, so neither the engine's set-up nor the test
        // body runs without a renderer.
        if (!_renderer)
            GTEST_SKIP() << "no OpenGL context can be made here: " << _problem;
        TestSupport::EngineTest::SetUp();
        // Set again for every test, because the one with the placeholder ad changes the screen to
        // 540 x 960.
        Screen::SetSize(Size, Size);
    }

    /// A camera tagged as the main one at `position`, looking at `target`.
    static Camera* MakeCamera(Vector3 position, Vector3 target) {
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        // The position comes before LookAt, which has to work out its direction from where the
        // object stands.
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->LookAt(target);
        return o->AddComponent<Camera>();
    }
    static Material* MakeMaterial(const char* shader, Color color) {
        auto* m = Object::New<Material>(shader);
        m->SetMainColor(color);
        return m;
    }
    static MeshRenderer* MakeShape(PrimitiveType shape, Vector3 position, Vector3 scale, Material* material) {
        SceneObject* o = SceneObject::Create(PrimitiveMesh::Name(shape));
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetLocalScale(scale);
        o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(shape));
        auto* r = o->AddComponent<MeshRenderer>();
        // The material is shared, not copied for the shape: a test that keeps the pointer and
        // changes its colour or a float sees the change in the next frame without assigning it
        // again.
        r->SetSharedMaterial(material);
        return r;
    }
    static Light* MakeSun(Vector3 euler, float intensity = 1.0f) {
        SceneObject* o = SceneObject::Create("Sun");
        o->GetTransform()->SetEulerAngles(euler);
        auto* light = o->AddComponent<Light>();
        light->SetIntensity(intensity);
        return light;
    }

    /// Draws the scene and reads it back.
    const Desktop::RgbaImage& Draw() {
        _renderer->Render(Size, Size);
        _renderer->ReadPixels(_image);
        return _image;
    }
    /// The pixel at screen coordinates (bottom-left origin, as the camera's conversions give them).
    Color At(float x, float y) const {
        // Coordinates are cut to whole pixels and the rows flipped, since the picture is stored
        // top row first: y = 0 reads row 63 and y = 63 reads row 0. A point off the screen is
        // clamped and gives the nearest border pixel instead of failing, so aim points that are
        // really in view.
        const int px = std::clamp(static_cast<int>(x), 0, Size - 1);
        const int py = std::clamp(Size - 1 - static_cast<int>(y), 0, Size - 1);
        const std::uint8_t* p = _image.At(px, py);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
    Color Centre() const { return At(Size / 2, Size / 2); }
    // The straight-line distance in RGB, without alpha: 0 for equal colours, 1 between black and
    // pure red, about 1.73 between black and white. A tolerance of 0.02 is about 5 steps of 255 in
    // a single channel.
    static float Distance(Color a, Color b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    }
    // A plain mean of the channels, not weighted for the eye: pure red, green and blue come out
    // alike at about 0.33.
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

    static std::unique_ptr<Desktop::Window> _window;
    static std::unique_ptr<Desktop::OffscreenContext> _offscreen;
    static std::unique_ptr<Desktop::SceneRenderer> _renderer;
    static std::string _problem;
    Desktop::RgbaImage _image;
};

std::unique_ptr<Desktop::Window> SceneRendererTest::_window;
std::unique_ptr<Desktop::OffscreenContext> SceneRendererTest::_offscreen;
std::unique_ptr<Desktop::SceneRenderer> SceneRendererTest::_renderer;
std::string SceneRendererTest::_problem;

// On a failure the arguments are evaluated again for the message, so pass expressions without side
// effects. Distance is a member of the fixture, which ties the macro to its tests. It ends in an
// open stream, so a caller can add text with <<.
#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                                 \
    EXPECT_LT(Distance(actual, expected), tolerance)                                                                   \
        << "got (" << (actual).r << ", " << (actual).g << ", " << (actual).b << "), expected (" << (expected).r        \
        << ", " << (expected).g << ", " << (expected).b << ")"

/// A top-most canvas of the given sort order over the whole screen.
SceneObject* MakeCanvas(int order) {
    // The object is created with a RectTransform in place of a plain Transform. MakeRect does the
    // same, and its static_cast relies on that.
    SceneObject* o = SceneObject::CreateWith<RectTransform>("Canvas");
    o->AddComponent<Canvas>()->SetSortingOrder(order);
    return o;
}

/// A UI object under `parent` with its pivot at `centre` (screen pixels) and the given size.
SceneObject* MakeRect(SceneObject* parent, Vector2 centre, Vector2 size, const char* name = "Rect") {
    SceneObject* o = SceneObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(o->GetTransform());
    // With both anchors on the parent's bottom-left corner, the anchored position is a pixel
    // offset from that corner and the size delta is the whole size. Under a canvas that means
    // screen pixels; under a smaller parent, the parent's own corner counts as zero.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return o;
}

// The image has no sprite, so its shape is the renderer's plain panel in the given colour until a
// test sets one.
Image* MakeImage(SceneObject* parent, Vector2 centre, Vector2 size, Color color) {
    auto* image = MakeRect(parent, centre, size, "Image")->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

TEST_F(SceneRendererTest, UnlitColourAndSkyShowAsTheyAreAuthored) {
    const Color sky(0.3f, 0.6f, 0.9f);
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", sky));
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, MakeMaterial("Unlit/Color", Color(0.9f, 0.2f, 0.1f)));
    Draw();
    EXPECT_COLOR_NEAR(Centre(), Color(0.9f, 0.2f, 0.1f), 0.02f);
    // The top row lies above the cube, so the sky is what shows there. Neither colour may be
    // changed by lighting on its way to the screen.
    EXPECT_COLOR_NEAR(At(Size / 2, Size - 1), sky, 0.02f);
}

TEST_F(SceneRendererTest, TheCameraPutsObjectsWhereItsOwnConversionsSay) {
    Camera* camera = MakeCamera({1, 3, -6}, {0, 0, 2});
    camera->SetFieldOfView(50.0f);
    const Vector3 spot(1.8f, 0.5f, 3.0f);
    MakeShape(PrimitiveType::Sphere, spot, {0.6f, 0.6f, 0.6f}, MakeMaterial("Unlit/Color", Color::Red()));
    Draw();
    const Vector3 screen = camera->WorldToScreenPoint(spot);
    EXPECT_COLOR_NEAR(At(screen.x, screen.y), Color::Red(), 0.05f);
    // The sphere stands off centre, so a picture mirrored left to right would put it here. This
    // point has to stay free of red.
    EXPECT_GT(Distance(At(Size - screen.x, screen.y), Color::Red()), 0.3f);
}

TEST_F(SceneRendererTest, TheCameraBrainsPoseAndFieldOfViewAreWhatIsSeen) {
    Camera* camera = MakeCamera({0, 0, -20}, {0, 0, -21}); // looking away until the brain takes over
    camera->SetFieldOfView(60.0f);
    // Without a blend the first step jumps straight to the virtual camera instead of easing
    // towards it.
    camera->GetSceneObject()->AddComponent<CameraRig::CameraBrain>()->SetDefaultBlendTime(0.0f);
    SceneObject* rig = SceneObject::Create("Virtual Camera");
    rig->GetTransform()->SetPosition({0, 0, -5});
    auto* live = rig->AddComponent<CameraRig::VirtualCamera>();
    live->SetFieldOfView(20.0f);
    MakeShape(PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}, MakeMaterial("Unlit/Color", Color::Red()));
    // The brain moves the camera during the step, so drawing before it would still show the pose
    // that looks away.
    Step();
    Draw();
    // A 1-unit sphere 5 units away spans about 0.6 of a 20° view's height, a fifth of a 60° one's.
    EXPECT_COLOR_NEAR(Centre(), Color::Red(), 0.05f);
    // This point is 0.22 of the height above the centre. The sphere's radius is about 0.28 of the
    // height at 20° but about 0.09 at 60°, so red here shows that the virtual camera's field of
    // view is in use and not the camera's own.
    EXPECT_COLOR_NEAR(At(Size / 2, Size * 0.72f), Color::Red(), 0.05f);
}

TEST_F(SceneRendererTest, SunlightShadesFacesAndCastsShadows) {
    MakeSun({90, 0, 0}); // straight down
    // Ambient light keeps the shadow from going black, which is why the shadow is compared with
    // the lit ground as a ratio.
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
    Camera* camera = MakeCamera({0, 6, -6}, {0, 0, 0});
    Material* white = MakeMaterial("Environment/Lit", Color::White());
    MakeShape(PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, white);
    MakeShape(PrimitiveType::Cube, {0, 2, 0}, {1, 1, 1}, white);
    Draw();
    // The ground right below the cube. The camera's line of sight to it passes the cube's height,
    // 1.5 to 2.5, at z -1.5 to -2.5, well in front of the cube, so this pixel shows the shadow and
    // not the cube's side.
    const Vector3 shaded = camera->WorldToScreenPoint({0, 0.01f, 0});
    // 2.2 units to the side is outside the shadow, which reaches half a unit from the middle under
    // a vertical sun.
    const Vector3 lit = camera->WorldToScreenPoint({2.2f, 0.01f, 0});
    EXPECT_GT(Brightness(At(lit.x, lit.y)), 0.9f);
    EXPECT_LT(Brightness(At(shaded.x, shaded.y)), Brightness(At(lit.x, lit.y)) * 0.75f);
}

TEST_F(SceneRendererTest, TransparentSurfacesShowWhatIsBehindThem) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Quad, {0, 0, 0.5f}, {3, 3, 1}, MakeMaterial("Unlit/Color", Color::Red()));
    // At z -0.5 the blue quad is nearer to the camera than the red one. Half of each gives (0.5,
    // 0, 0.5), which also means that the colours are mixed as they are authored, without a
    // conversion to linear light.
    MakeShape(PrimitiveType::Quad, {0, 0, -0.5f}, {3, 3, 1}, MakeMaterial("Unlit/Transparent", Color(0, 0, 1, 0.5f)));
    Draw();
    EXPECT_COLOR_NEAR(Centre(), Color(0.5f, 0, 0.5f), 0.03f);
}

TEST_F(SceneRendererTest, SkinSlotsBlendTheirTexturesInByDegree) {
    EvorunTest::TempDirectory dir;
    // The texture below carries a bare file name, which is looked up under this root. The
    // temporary folder has to outlive the drawing.
    Resources::SetRoot(dir.Path());
    // Four pixels of four zero bytes. The loop then sets bytes 1 and 3 of each, making them opaque
    // green.
    Desktop::RgbaImage green{2, 2, std::vector<std::uint8_t>(16, 0)};
    for (int i = 0; i < 4; ++i)
        green.pixels[static_cast<std::size_t>(i) * 4 + 1] = green.pixels[static_cast<std::size_t>(i) * 4 + 3] = 255;
    std::string error;
    ASSERT_TRUE(Desktop::PngFile::Write(dir / "green.png", green, error)) << error;
    auto* texture = Object::New<Texture2D>();
    texture->file = "green.png";

    MakeCamera({0, 0, -5}, {0, 0, 0});
    Material* skin = MakeMaterial("Player/Unlit Skin", Color::White());
    skin->SetTexture("_Texture2", texture);
    skin->SetFloat("_Smoothness2", 0.1f);
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, skin);
    struct Case {
        float degree;
        Color expected;
    };
    // At degree 0 the slot has its texture but must not show it; at 1 the texture replaces the
    // white completely. Going back to 0 shows that a changed float reaches the renderer in both
    // directions and that the green does not stick.
    for (const Case& c : {Case{0.0f, Color::White()}, Case{1.0f, Color::Green()}, Case{0.0f, Color::White()}}) {
        skin->SetFloat("_Degree2", c.degree);
        Draw();
        EXPECT_COLOR_NEAR(Centre(), c.expected, 0.03f) << "degree " << c.degree;
    }
}

TEST_F(SceneRendererTest, EmissionGlowsOnADarkSurface) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // A black surface reflects nothing, so what is seen at the centre comes from the emission
    // alone.
    Material* glow = MakeMaterial("Environment/Lit", Color::Black());
    glow->SetColor("_EmissionColor", Color(1.0f, 0.5f, 0.0f));
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, glow);
    Draw();
    EXPECT_COLOR_NEAR(Centre(), Color(1.0f, 0.5f, 0.0f), 0.08f);
}

TEST_F(SceneRendererTest, FogTurnsFarSurfacesIntoTheFogColour) {
    const Color fog(0.8f, 0.7f, 0.9f);
    RenderSettings::SetFogColor(fog);
    RenderSettings::SetFogStartDistance(5.0f);
    RenderSettings::SetFogEndDistance(20.0f);
    MakeCamera({0, 0, 0}, {0, 0, 1});
    // The cube's near face is at z 29.5, past the fog's end at 20, so with fog on nothing of its
    // black is left.
    MakeShape(PrimitiveType::Cube, {0, 0, 30}, {20, 20, 1}, MakeMaterial("Unlit/Color", Color::Black()));
    // The first pass, with fog off, shows that the colour and distances set above do nothing by
    // themselves.
    for (bool on : {false, true}) {
        RenderSettings::SetFog(on);
        Draw();
        EXPECT_COLOR_NEAR(Centre(), on ? fog : Color::Black(), 0.03f) << (on ? "with fog" : "without fog");
    }
}

TEST_F(SceneRendererTest, ParticlesShowAsRoundQuadsOfTheirColourAndSize) {
    Camera* camera = MakeCamera({0, 0, -5}, {0, 0, 0});
    SceneObject* o = SceneObject::Create("Sparks");
    o->GetTransform()->SetPosition({1, 0, 0});
    auto* sparks = o->AddComponent<ParticleSystem>();
    // No steady emission, one burst of a single particle and no speed: exactly one particle,
    // standing where it was born.
    sparks->emissionRate = 0.0f;
    sparks->bursts = {{0.0f, 1}};
    sparks->startSpeed = 0.0f;
    sparks->startSize = 1.5f;
    sparks->startColor = Color(1.0f, 0.9f, 0.1f);
    // In world space a particle's position can go straight into the camera's conversion, without
    // the emitter's transform.
    sparks->simulationSpace = ParticleSimulationSpace::World;
    sparks->Play();
    // The burst is emitted by the step, not by Play.
    Step();
    // An assertion and not an expectation, because front() on an empty list below would be
    // undefined.
    ASSERT_EQ(sparks->ParticleCount(), 1);
    Draw();
    EXPECT_EQ(_renderer->Stats().particles, 1);
    const Vector3 at = camera->WorldToScreenPoint(sparks->Particles().front().position);
    EXPECT_COLOR_NEAR(At(at.x, at.y), Color(1.0f, 0.9f, 0.1f), 0.05f);
    // Its size: the quad reaches a little over half a unit out, and its corners are cut round.
    const Vector3 edge = camera->WorldToScreenPoint(sparks->Particles().front().position + Vector3(0.9f, 0, 0));
    EXPECT_GT(Distance(At(edge.x, edge.y), Color(1.0f, 0.9f, 0.1f)), 0.3f);
}

TEST_F(SceneRendererTest, MeshesAndMaterialsAreUploadedOnlyWhenTheyChange) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    Material* paint = MakeMaterial("Unlit/Color", Color::Red());
    MeshRenderer* cube = MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, paint);
    // The renderer is shared by the suite, so its counters already hold what earlier tests caused.
    // The checks below count from here.
    const int uploads = _renderer->Meshes().Uploads(), reads = _renderer->Materials().Refreshes();
    for (int i = 0; i < 3; ++i)
        Draw();
    // Three frames, but one upload and one refresh: the first frame does the work and the other
    // two reuse it.
    EXPECT_EQ(_renderer->Meshes().Uploads(), uploads + 1);
    EXPECT_EQ(_renderer->Materials().Refreshes(), reads + 1);

    // One change followed by two frames must cost one refresh, and the new colour has to be on the
    // screen: a renderer that simply ignored the change would pass the earlier counts.
    paint->SetMainColor(Color::Blue());
    Draw();
    Draw();
    EXPECT_EQ(_renderer->Materials().Refreshes(), reads + 2);
    EXPECT_COLOR_NEAR(Centre(), Color::Blue(), 0.02f);

    // The mesh object stays the same while its contents change, so the renderer cannot go by the
    // pointer alone to tell that an upload is due.
    cube->GetComponent<MeshFilter>()->GetSharedMesh()->SetPrimitive("Sphere");
    Draw();
    EXPECT_EQ(_renderer->Meshes().Uploads(), uploads + 2);
}

TEST_F(SceneRendererTest, WhatNeitherTheCameraNorTheSunSeesIsNotDrawn) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    Material* paint = MakeMaterial("Environment/Lit", Color::Red());
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, paint);
    Draw();
    const int oneCube = _renderer->Stats().drawCalls;               // the sky, the cube's shadow and the cube
    MakeShape(PrimitiveType::Cube, {0, 0, -300}, {1, 1, 1}, paint); // far behind the camera
    // This cube is completely hidden behind the first one and is drawn all the same. What counts
    // is lying within the view, not being covered by something nearer.
    MakeShape(PrimitiveType::Cube, {0, 0, 8}, {1, 1, 1}, paint);    // in sight
    Draw();
    EXPECT_EQ(oneCube, 3);
    // The cube at z 8 adds its shadow and itself, 3 + 2 = 5, though it shares the first one's
    // material. The cube at z -300 adds nothing, neither for the camera nor for the sun.
    EXPECT_EQ(_renderer->Stats().drawCalls, oneCube + 2);
}

TEST_F(SceneRendererTest, AWarmFrameMakesNoHeapAllocation) {
    MakeSun({50, -30, 0});
    MakeCamera({0, 3, -6}, {0, 0, 0});
    // Cubes and spheres, lit and transparent materials, particles, a filled image and a text are
    // in one scene, so an allocation in the drawing of one of them shows up in the count.
    for (int i = 0; i < 20; ++i)
        MakeShape(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere, {static_cast<float>(i % 5) - 2, 0, i * 0.5f},
                  {0.5f, 0.5f, 0.5f},
                  MakeMaterial(i % 3 ? "Environment/Lit" : "Unlit/Transparent", Color(1, 0, 0, 0.5f)));
    SceneObject* o = SceneObject::Create("Smoke");
    auto* smoke = o->AddComponent<ParticleSystem>();
    smoke->emissionRate = 50.0f;
    smoke->Play();
    SceneObject* canvas = MakeCanvas(0);
    MakeImage(canvas, {20, 20}, {30, 20}, Color(0, 0, 1))->SetImageType(Image::Type::Filled);
    auto* label = MakeRect(canvas, {32, 32}, {60, 30})->AddComponent<Text>();
    label->SetText("金币 120");
    label->SetFontSize(12);
    // The warm-up steps the engine as well, so that particles appear and the renderer's buffers
    // and glyphs reach the size this scene needs.
    for (int i = 0; i < 30; ++i) {
        Step();
        _renderer->Render(Size, Size);
    }
    // From here on Render is called alone. Step would add the engine's own allocations to the
    // count, and Draw would add reading the picture back.
    const long long before = BenchSupport::Allocations();
    for (int i = 0; i < 10; ++i)
        _renderer->Render(Size, Size);
    EXPECT_EQ(BenchSupport::Allocations() - before, 0);
}

TEST_F(SceneRendererTest, CanvasesDrawInSortOrderAndGraphicsInHierarchyOrderWithTheirGroupsAlpha) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    const Color red(1, 0, 0), blue(0, 0, 1), green(0, 1, 0);
    // Made first, drawn last: the higher sort order is on top.
    SceneObject* top = MakeCanvas(5);
    MakeImage(top, {16, 32}, {24, 24}, red);
    SceneObject* bottom = MakeCanvas(0);
    MakeImage(bottom, {32, 32}, {64, 64}, blue);
    // A later sibling covers an earlier one.
    MakeImage(bottom, {48, 32}, {24, 24}, red);
    MakeImage(bottom, {48, 32}, {24, 24}, green);
    Draw();
    // The red image spans x 4 to 28 and the blue one covers the screen, so red here means that
    // canvas 5 was drawn after canvas 0 in spite of being made first.
    EXPECT_COLOR_NEAR(At(16, 32), red, 0.02f);
    EXPECT_COLOR_NEAR(At(48, 32), green, 0.02f);
    // Below both small images, where nothing covers the blue.
    EXPECT_COLOR_NEAR(At(32, 4), blue, 0.02f);

    // The group sits on the canvas object and fades the image beneath it in the hierarchy: half
    // red over blue gives (0.5, 0, 0.5).
    top->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Draw();
    EXPECT_COLOR_NEAR(At(16, 32), Color(0.5f, 0, 0.5f), 0.03f);
    // Switching the canvas object off takes its images out of the frame without destroying them.
    top->SetActive(false);
    Draw();
    EXPECT_COLOR_NEAR(At(16, 32), blue, 0.02f);
}

TEST_F(SceneRendererTest, APanelWithoutSpriteHasRoundCornersAndABackdropHasNone) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    // A black sky makes the cut-away corners read as a brightness near 0.
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    SceneObject* canvas = MakeCanvas(0);
    // The panel spans 8 to 56 in both directions. (32, 9) is therefore just inside the middle of
    // its bottom edge and (9, 9) just inside its corner, where the rounding takes the pixel away.
    MakeImage(canvas, {32, 32}, {48, 48}, Color(1, 1, 1));
    Draw();
    EXPECT_GT(Brightness(At(32, 32)), 0.98f);
    EXPECT_GT(Brightness(At(32, 9)), 0.98f) << "the middle of an edge is filled";
    EXPECT_LT(Brightness(At(9, 9)), 0.1f) << "a corner is cut round";
    // This image spans 0 to 64, the whole screen, and has to reach pixel (0, 0): rounding it would
    // let the game show through in the corners.
    MakeImage(canvas, {32, 32}, {64, 64}, Color(1, 1, 1));
    Draw();
    EXPECT_GT(Brightness(At(0, 0)), 0.98f) << "an image over the whole screen is square";
}

TEST_F(SceneRendererTest, TurnedImagesAndTextsDrawTurnedAboutTheirPivotWithTheirChildren) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    SceneObject* canvas = MakeCanvas(0);
    // A 48 x 8 bar across the centre, with an 8 x 8 tip 16 pixels right of its pivot, and a line of text.
    Image* bar = MakeImage(canvas, {32, 32}, {48, 8}, Color(1, 1, 1));
    auto* tip = MakeRect(bar->GetSceneObject(), {0, 0}, {8, 8}, "Tip")->AddComponent<Image>();
    auto* tipRect = static_cast<RectTransform*>(tip->GetTransform());
    // Moves the anchors from the bar's bottom-left corner to its middle, so that the offset of 16
    // is measured from the point the bar turns about.
    tipRect->SetAnchorMin({0.5f, 0.5f});
    tipRect->SetAnchorMax({0.5f, 0.5f});
    tipRect->SetAnchoredPosition({16, 0});
    tip->SetColor(Color(1, 0, 0));
    auto* label = MakeRect(canvas, {32, 32}, {64, 20}, "Label")->AddComponent<Text>();
    label->SetText("开始");
    label->SetFontSize(20);
    label->SetColor(Color(0, 1, 0));
    // The size of what is drawn in a colour: the width and height of its pixels' bounds.
    const auto extent = [&](Color colour) {
        // The bounds start inside out, so the first matching pixel sets all four. If no pixel
        // matches, the size comes out negative (-1 - 64 + 1 = -64) and fails the comparisons with
        // a drawn size.
        int x0 = Size, y0 = Size, x1 = -1, y1 = -1;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if (Distance(At(x + 0.5f, y + 0.5f), colour) < 0.1f) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        return Vector2(static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1));
    };
    // Filled in by the first case, 0 degrees, which has to stay first because the quarter turns
    // compare against it.
    Vector2 upright;
    const Color green(0, 1, 0);
    struct Case {
        float degrees;
        Vector2 barAt, barNotAt, tipAt;
    };
    // Positive angles turn anticlockwise about (32, 32). The tip, 16 to the right, goes to (32,
    // 48) at 90 degrees, to (32, 16) at -90 and, as 16 * 0.707 is about 11.3, to (43, 43) at 45.
    for (const Case& c : {Case{0, {20, 30}, {30, 46}, {48, 32}}, Case{90, {30, 20}, {44, 30}, {32, 48}},
                          Case{-90, {34, 46}, {44, 30}, {32, 16}}, Case{45, {24, 24}, {40, 24}, {43, 43}}}) {
        SCOPED_TRACE(c.degrees);
        bar->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
        label->GetTransform()->SetLocalEulerAngles({0, 0, c.degrees});
        // The label crosses the same centre as the bar, so it is made clear while the bar's pixels
        // are checked and coloured again for its own check.
        label->SetColor(Color(0, 0, 0, 0));
        Draw();
        EXPECT_GT(Brightness(At(c.barAt.x, c.barAt.y)), 0.98f);
        EXPECT_LT(Brightness(At(c.barNotAt.x, c.barNotAt.y)), 0.1f) << "beside the bar, within its upright bounds";
        EXPECT_COLOR_NEAR(At(c.tipAt.x, c.tipAt.y), Color(1, 0, 0), 0.03f) << "the child turns with its parent";

        label->SetColor(green);
        Draw();
        // The line of text lies across the screen upright and along it turned.
        const Vector2 drawn = extent(green);
        // Upright, the line of text has to be clearly wider than tall, or swapping the two numbers
        // below would prove nothing.
        if (c.degrees == 0) {
            upright = drawn;
            EXPECT_GT(upright.x, upright.y + 10);
        } else if (c.degrees == 45) {
            EXPECT_NEAR(drawn.x, drawn.y, 4.0f) << "a diagonal line's bounds are square";
        } else {
            // A quarter turn swaps width and height; one pixel is allowed for how the turned
            // glyphs fall on the pixel grid.
            EXPECT_NEAR(drawn.x, upright.y, 1.0f);
            EXPECT_NEAR(drawn.y, upright.x, 1.0f);
        }
    }
}

TEST_F(SceneRendererTest, ASlicedImageKeepsItsFramesWidthWhereAStretchedOneWidensIt) {
    // An 8-texel picture with a 2-texel red frame round a green middle, drawn at 60 pixels: sliced, the frame is its
    // border's 8 pixels wide (2 texels at 25 texels a unit); stretched, 15.
    EvorunTest::TempDirectory dir;
    // Lets the texture's bare file name resolve to the picture written below.
    Resources::SetRoot(dir.Path());
    Desktop::RgbaImage framed{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Columns and rows 0, 1, 6 and 7 form the frame, which leaves a 4 x 4 green middle.
            const bool frame = x < 2 || y < 2 || x >= 6 || y >= 6;
            std::uint8_t* p = &framed.pixels[static_cast<std::size_t>(y * 8 + x) * 4];
            p[0] = frame ? 255 : 0;
            p[1] = frame ? 0 : 255;
            p[2] = 0;
        }
    std::string error;
    ASSERT_TRUE(Desktop::PngFile::Write(dir / "framed.png", framed, error)) << error;
    auto* texture = Object::New<Texture2D>();
    texture->file = "framed.png";
    texture->width = texture->height = 8;
    // Point filtering keeps the texels' edges hard. Smoothing would mix red and green around the
    // frame and blur the very border that is measured.
    texture->filterMode = FilterMode::Point;
    Sprite* sprite = Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 25.0f);
    // Two texels on each side, the same as the red frame in the picture, so slicing cuts exactly
    // between red and green.
    sprite->SetBorder({2, 2, 2, 2});

    MakeCamera({0, 0, -5}, {0, 0, 0});
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    Image* image = MakeImage(MakeCanvas(0), {32, 32}, {60, 60}, Color::White());
    image->SetSprite(sprite);
    const Color red(1, 0, 0), green(0, 1, 0), black(0, 0, 0);
    struct Case {
        Image::Type type;
        bool fillCenter;
        Color atFrameEdge, inMiddle;
    };
    // 13 pixels in from the left: past a sliced frame (2 + 8), inside a stretched one (2 + 15).
    for (const Case& c : {Case{Image::Type::Sliced, true, green, green}, Case{Image::Type::Simple, true, red, green},
                          Case{Image::Type::Sliced, false, black, black}}) {
        image->SetImageType(c.type);
        // Without its centre a sliced image draws the frame and leaves the middle open, so the
        // black sky shows at both inner points while the outer ones stay red.
        image->SetFillCenter(c.fillCenter);
        Draw();
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_COLOR_NEAR(At(5, 5), red, 0.03f) << "the corner";
        EXPECT_COLOR_NEAR(At(5, 32), red, 0.03f) << "the left edge";
        EXPECT_COLOR_NEAR(At(13.5f, 32), c.atFrameEdge, 0.03f);
        EXPECT_COLOR_NEAR(At(32, 32), c.inMiddle, 0.03f);
        // The image ends at x 62, so 58 is 4 pixels inside it and within the frame in both ways of
        // drawing.
        EXPECT_COLOR_NEAR(At(58, 32), red, 0.03f) << "the right edge";
    }
    // Put back while the temporary folder still exists, so that no later lookup goes to a deleted
    // one.
    Resources::SetRoot({});
}

TEST_F(SceneRendererTest, WhatLiesUnderAMaskShowsOnlyThroughItsShape) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    const Color red(1, 0, 0), blue(0, 0, 1), green(0, 1, 0), black(0, 0, 0);
    SceneObject* canvas = MakeCanvas(0);
    // A rounded panel as the mask (8..56 each way, corners cut round), a red square under it that covers the whole
    // screen, and a green sibling after it, which no mask clips.
    Image* window = MakeImage(canvas, {32, 32}, {48, 48}, blue);
    // The mask sits on the same object as an image, and that image's rounded shape is what clips.
    auto* mask = window->GetSceneObject()->AddComponent<Mask>();
    Image* content = MakeImage(window->GetSceneObject(), {0, 0}, {64, 64}, red);
    // Its pivot from the mask's bottom-left corner (8, 8) to the screen's middle.
    content->GetRectTransform()->SetAnchoredPosition({24, 24});
    // It spans 0 to 8 by 56 to 64, outside the mask's 8 to 56. Being drawn after the masked
    // content, it shows that the clipping ends with the mask's own children.
    MakeImage(canvas, {4, 60}, {8, 8}, green);
    Draw();
    EXPECT_COLOR_NEAR(At(32, 32), red, 0.03f);
    EXPECT_COLOR_NEAR(At(32, 12), red, 0.03f) << "inside the mask's edge";
    EXPECT_COLOR_NEAR(At(4, 32), black, 0.03f) << "outside the mask";
    EXPECT_COLOR_NEAR(At(10, 10), black, 0.03f) << "in the mask's round corner";
    EXPECT_COLOR_NEAR(At(4, 60), green, 0.03f) << "after the mask";

    // A smaller content shows the mask's own graphic round it, unless it is hidden; a clear mask still clips.
    content->GetRectTransform()->SetSizeDelta({16, 16});
    // Counted from the mask's corner at (8, 8), the content now spans 16 to 32 in both directions.
    // The point (14, 32) is just left of it and still inside the mask, so it shows the mask's
    // blue.
    content->GetRectTransform()->SetAnchoredPosition({16, 16});
    Draw();
    EXPECT_COLOR_NEAR(At(14, 32), blue, 0.03f);
    mask->SetShowMaskGraphic(false);
    // With its graphic hidden and its colour fully clear, the mask has nothing of its own to show.
    // It still has to clip, so the clipping cannot depend on the colour's alpha.
    window->SetColor(Color(0, 0, 1, 0));
    content->GetRectTransform()->SetSizeDelta({64, 64});
    content->GetRectTransform()->SetAnchoredPosition({24, 24});
    Draw();
    EXPECT_COLOR_NEAR(At(32, 32), red, 0.03f);
    EXPECT_COLOR_NEAR(At(4, 32), black, 0.03f);

    // Masks nest: a second one inside the first (28..68 by 24..40, its ends round) lets through only where both do.
    SceneObject* inner = MakeRect(window->GetSceneObject(), {40, 24}, {40, 16}, "Inner");
    inner->AddComponent<Image>();
    inner->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // With false the content keeps its local values instead of its place on the screen; the next
    // lines lay it out afresh under the new parent.
    content->GetTransform()->SetParent(inner->GetTransform(), false);
    static_cast<RectTransform*>(content->GetTransform())->Stretch();
    // Large enough to reach past both masks everywhere, so that clipping alone decides where red
    // shows.
    content->GetRectTransform()->SetSizeDelta({200, 200});
    Draw();
    EXPECT_COLOR_NEAR(At(50, 32), red, 0.03f) << "inside both";
    // y 44 is above the inner mask's top at 40 but below the outer one's at 56.
    EXPECT_COLOR_NEAR(At(32, 44), black, 0.03f) << "inside the outer one only";
    // x 60 is left of the inner mask's end at 68 but past the outer one's at 56.
    EXPECT_COLOR_NEAR(At(60, 32), black, 0.03f) << "inside the inner one only";

    // A mask that is off clips nothing.
    mask->SetEnabled(false);
    inner->GetComponent<Mask>()->SetEnabled(false);
    Draw();
    // (2, 2) lies outside both masks, so red here means that neither of them clips any longer.
    EXPECT_COLOR_NEAR(At(2, 2), red, 0.03f);
}

TEST_F(SceneRendererTest, FilledImagesDrawWhatTheImageSaysIsFilled) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        bool clockwise;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::FillOrigin::Origin0, 0.5f, true},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Origin1, 0.3f, true},
        {Image::FillMethod::Vertical, Image::FillOrigin::Origin0, 0.7f, true},
        {Image::FillMethod::Radial360, Image::FillOrigin::Origin0, 0.25f, true},
        {Image::FillMethod::Radial360, Image::FillOrigin::Origin2, 0.6f, false},
        {Image::FillMethod::Radial360, Image::FillOrigin::Origin1, 0.9f, true},
    };
    SceneObject* canvas = MakeCanvas(0);
    // The whole screen, so that no corner is rounded.
    Image* image = MakeImage(canvas, {32, 32}, {64, 64}, Color(1, 1, 1));
    // The method, origin, amount and direction set in the loop take effect for this image type.
    image->SetImageType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        Draw();
        // Points clear of the fill's edge by a few pixels.
        for (int y = 4; y < Size; y += 8)
            for (int x = 4; x < Size; x += 8) {
                // The pixel's middle as a fraction of the image, which is also a fraction of the
                // screen because the image covers it.
                const Vector2 n((x + 0.5f) / Size, (y + 0.5f) / Size);
                // Four probes 2.5 pixels away on the diagonals. If one of them is on the other
                // side of the fill's edge, the point is skipped, as a smoothed edge could give it
                // either brightness.
                bool nearEdge = false;
                for (float dx : {-2.5f, 2.5f})
                    for (float dy : {-2.5f, 2.5f})
                        nearEdge |= image->IsFilledAt({n.x + dx / Size, n.y + dy / Size}) != image->IsFilledAt(n);
                if (nearEdge)
                    continue;
                // The image's own answer is the reference, so what is drawn and what IsFilledAt
                // reports have to agree for each method, origin and direction in the table.
                EXPECT_EQ(Brightness(At(x + 0.5f, y + 0.5f)) > 0.5f, image->IsFilledAt(n))
                    << "method " << static_cast<int>(c.method) << " amount " << c.amount << " at " << x << ", " << y;
            }
    }
}

TEST_F(SceneRendererTest, TextsShowTheirCjkGlyphsInTheirColourWhereTheirAlignmentPutsThem) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", Color(0, 0, 0)));
    SceneObject* canvas = MakeCanvas(0);
    // The text's box is the whole screen, so its alignment puts it against the screen's own edges.
    auto* text = MakeRect(canvas, {32, 32}, {64, 64}, "Label")->AddComponent<Text>();
    text->SetText("开始");
    text->SetFontSize(20);
    text->SetColor(Color(1, 0.8f, 0));
    // Counts pixels close to the text's full colour, with the upper bounds left out. The narrow
    // tolerance drops the softened rims of the glyphs.
    const auto litIn = [&](int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Distance(At(x + 0.5f, y + 0.5f), Color(1, 0.8f, 0)) < 0.1f)
                    ++lit;
        return lit;
    };
    struct Case {
        TextAnchor alignment;
        int x0, y0, x1, y1; // where the text lies (screen pixels)
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 36, 44, 64},
        {TextAnchor::MiddleCenter, 8, 18, 56, 46},
        {TextAnchor::LowerRight, 20, 0, 64, 28},
    };
    for (const Case& c : cases) {
        text->SetAlignment(c.alignment);
        Draw();
        const int inside = litIn(c.x0, c.y0, c.x1, c.y1);
        const int all = litIn(0, 0, Size, Size);
        // Needed next to the comparison below, which would also hold if no text were drawn at all:
        // 0 inside and 0 in total.
        EXPECT_GT(inside, 40) << "alignment " << static_cast<int>(c.alignment);
        // As many pixels in the region as on the whole screen means that none lies outside it.
        EXPECT_EQ(inside, all) << "alignment " << static_cast<int>(c.alignment);
    }
}

TEST_F(SceneRendererTest, ThePlaceholderAdCoversTheGameWithItsCardAndButtons) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    constexpr int Width = 540, Height = 960;
    // A high sort order, since the ad has to cover even the game's upper canvases.
    SceneObject* canvas = MakeCanvas(100);
    MakeImage(canvas, {Width / 2, Height / 2}, {Width, Height}, Color(0.3f, 0.7f, 1.0f));
    Desktop::AdOverlay overlay;
    overlay.SetScreen(Width, Height);
    overlay.Show("unit", 5.0f, 0.0);
    // The renderer keeps this pointer between frames. 1.2 s into a 5 s ad, 3.8 s remain, so the
    // countdown shows 4.
    _renderer->Ui().SetOverlay(&overlay, 1.2);
    Screen::SetSize(Width, Height);
    _renderer->Render(Width, Height);
    _renderer->ReadPixels(_image);
    // The overlay is a local and the renderer outlives the test, so the pointer must be taken back
    // before the overlay goes.
    _renderer->Ui().SetOverlay(nullptr, 0.0);
    // Setting the variable to a path saves the drawn picture there. Without it nothing is written,
    // and a failed write does not fail the test.
    if (const char* file = std::getenv("EVORUN_WRITE_AD_PICTURE")) {
        std::string error;
        Desktop::PngFile::Write(file, _image, error);
    }
    // The fixture's At assumes a 64 x 64 picture, so this one flips the rows by the real height.
    // It does not clamp: its points have to lie on the screen.
    const auto at = [&](float x, float y) {
        const std::uint8_t* p = _image.At(static_cast<int>(x), Height - 1 - static_cast<int>(y));
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
    };
    const Desktop::AdOverlay::Layout& l = overlay.CurrentLayout();
    // The canvas under the ad has a brightness of (0.3 + 0.7 + 1) / 3, about 0.67, and has to fall
    // below 0.15.
    EXPECT_LT(Brightness(at(5, 5)), 0.15f) << "the game under the ad is dimmed";
    EXPECT_COLOR_NEAR(at(l.card.x + 15 * l.unit, l.card.y + l.card.height * 0.5f), Color(1.0f, 0.78f, 0.2f), 0.03f);
    // The countdown's digit is drawn in white on the card's picture.
    int white = 0;
    // Every second pixel in both directions is looked at, so 50 hits stand for roughly 200 white
    // pixels.
    for (float y = l.countdown.y; y < l.countdown.YMax(); y += 2)
        for (float x = l.countdown.x; x < l.countdown.XMax(); x += 2)
            white += Brightness(at(x, y)) > 0.95f ? 1 : 0;
    EXPECT_GT(white, 50);
}

TEST_F(SceneRendererTest, MouseClicksInTheWindowBecomeThePointerInScreenPixelsFromTheBottomLeft) {
    if (!_window)
        GTEST_SKIP() << "drawn offscreen: there is no window here";
    // The window's points and the drawable's pixels are the same on the virtual display.
    ASSERT_EQ(_window->DrawableWidth(), Size);
    // Zeroed first, so that fields the test does not set, such as the mouse's id, do not hold
    // leftovers.
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 20;
    SDL_PushEvent(&event);
    // Events take two stages: PollEvents hands what SDL has queued to the engine, and the step
    // makes it the state that Input reports for the frame.
    _window->PollEvents();
    Step();
    EXPECT_TRUE(Input::GetPointerDown());
    // SDL counts from the top, the engine from the bottom: 20 down becomes 64 - 20 = 44 up.
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, Size - 20));
    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 30;
    event.motion.y = 5;
    SDL_PushEvent(&event);
    event = {};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 30;
    event.button.y = 5;
    SDL_PushEvent(&event);
    // The move and the release arrive in one poll and are both taken: the release is reported at
    // the new place, (30, 59).
    _window->PollEvents();
    Step();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, Size - 5));

    // A scripted step goes the same way, and comes out where it was aimed.
    _window->DeliverPointer(true, 12.0f, 50.0f);
    Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::PointerPosition(), Vector2(12, 50));
    // Released again so that no press stays held in the shared window for the next test.
    _window->DeliverPointer(false, 12.0f, 50.0f);
    Step();
}

} // namespace

namespace {

// These tests send made-up SDL events through the shared window, which makes a real window
// necessary: an offscreen context is not enough here.
class WindowInputTest : public SceneRendererTest {
protected:
    void SetUp() override {
        SceneRendererTest::SetUp();
        // A skip in the base class returns from the base's function only, so this one goes on
        // running. IsSkipped keeps it from adding a second, misleading reason.
        if (!IsSkipped() && !_window)
            GTEST_SKIP() << "drawn offscreen: there is no window here";
    }
    /// A touch at a fraction of the window (top-left origin, as SDL gives touches).
    static void Touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    // The event alone is sent; the window itself is not moved, hidden or minimised by it.
    static void WindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    static void Poll() {
        _window->PollEvents();
        Step();
    }
};

TEST_F(WindowInputTest, TheFirstFingerIsThePointerAndOtherFingersAndTheTouchMouseAreIgnored) {
    Touch(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Poll();
    EXPECT_TRUE(Input::GetPointerDown());
    // 0.75 from the top is 0.25 from the bottom, so the finger comes out at (16, 16).
    EXPECT_EQ(Input::PointerPosition(), Vector2(Size * 0.25f, Size * 0.25f));

    // A second finger neither moves nor lifts the pointer; the first one's moves do.
    Touch(SDL_FINGERDOWN, 8, 0.9f, 0.1f);
    Touch(SDL_FINGERMOTION, 8, 0.8f, 0.1f);
    Touch(SDL_FINGERMOTION, 7, 0.5f, 0.75f);
    // The touch screen's copy of the finger as a mouse click is not a second press.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONUP;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&mouse);
    Touch(SDL_FINGERUP, 8, 0.8f, 0.1f);
    Poll();
    EXPECT_TRUE(Input::GetPointer());
    // (32, 16) is where finger 7 moved to; finger 8's moves near the top right have left no trace.
    EXPECT_EQ(Input::PointerPosition(), Vector2(Size * 0.5f, Size * 0.25f));

    // The finger lifts at another height than its last move, and the pointer has to end there: the
    // position of the lifting event counts as well.
    Touch(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Poll();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector2(Size * 0.5f, Size * 0.5f));

    // Once it is up, the next finger down steers.
    Touch(SDL_FINGERDOWN, 9, 0.1f, 0.1f);
    Poll();
    // Finger 9 has an id not seen before, so the pointer is not tied to the first finger of the
    // session.
    EXPECT_TRUE(Input::GetPointerDown());
    Touch(SDL_FINGERUP, 9, 0.1f, 0.1f);
    Poll();
}

TEST_F(WindowInputTest, LosingFocusOrBeingMinimisedHoldsUntilTheWindowIsBack) {
    const struct {
        Uint8 away, back;
    } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                 {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.away));
        // Each case must start in the foreground, so the second one also relies on the first
        // having brought the window back.
        ASSERT_TRUE(_window->HasFocus());
        WindowEvent(c.away);
        Poll();
        EXPECT_FALSE(_window->HasFocus());
        // Other window events (a move, an exposure) leave it in the background.
        WindowEvent(SDL_WINDOWEVENT_EXPOSED);
        Poll();
        EXPECT_FALSE(_window->HasFocus());
        WindowEvent(c.back);
        // The matching event is what ends the background state, where the exposure above did not.
        Poll();
        EXPECT_TRUE(_window->HasFocus());
    }
}

TEST_F(WindowInputTest, AFieldWithTheKeyboardTakesTheTypedTextAndItsEditingKeysAndTheGameNoKeyPress) {
    auto* field = Engine::SceneObject::Create("Field")->AddComponent<Engine::InputField>();
    std::vector<int> gameKeys;
    // The handler writes to a local vector by reference, and the window outlives the test, which
    // is why the handler is removed at the end.
    _window->SetKeyHandler([&](int key, bool down) {
        // Releases are left out, so the list holds one entry for each press that reaches the game.
        if (down)
            gameKeys.push_back(key);
        return true;
    });
    auto key = [](SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    };
    // SDL reports typed characters as UTF-8 text in an event of their own, apart from the key
    // press. The copy is cut to the event's fixed array; the longest text here takes 8 bytes and
    // fits.
    auto text = [](const char* typed) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, typed, sizeof(event.text.text));
        SDL_PushEvent(&event);
    };

    text("7");
    Poll();
    EXPECT_EQ(field->GetText(), "") << "no field has the keyboard";

    field->ActivateInputField();
    // The key press alone must not type an "a": the field takes its characters from the text event
    // that follows.
    key(SDLK_a);
    text("关卡78");
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE, true); // held: the key repeats
    Poll();
    // The two backspaces removed the 8 and the 7, so a repeated key edits like a fresh press, and
    // the two Chinese characters are left whole.
    EXPECT_EQ(field->GetText(), "关卡");
    EXPECT_TRUE(gameKeys.empty()) << "the letter went to the field, not to the game";

    key(SDLK_RETURN);
    Poll();
    // Return ends the editing and gives the keyboard back.
    EXPECT_FALSE(field->IsFocused());
    key(SDLK_a);
    Poll();
    // The list holds this one key and nothing else, so the Return that closed the field did not
    // reach the game either.
    EXPECT_EQ(gameKeys, std::vector<int>{SDLK_a}) << "the game has the keys again";
    _window->SetKeyHandler({});
}

} // namespace
