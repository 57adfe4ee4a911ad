// The scene renderer on small scenes built in code, read back pixel by pixel: colours, light, shadow,
// transparency, the skin slots, emission, fog, particles, where the camera puts things, and what is uploaded when.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "desktop/offscreen_context.h"
#include "desktop/png_file.h"
#include "desktop/scene_renderer.h"
#include "desktop/window.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/camera/camera.h"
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
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"
#include "support/virtual_display.h"

// The session bus library SDL loads keeps a buffer for the whole process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

using namespace Engine;

constexpr int Size = 64;

class SceneRendererTest : public TestSupport::EngineTest {
protected:
    static void SetUpTestSuite() {
        if (EvorunTest::VirtualDisplay::Export()) {
            Desktop::WindowOptions options;
            options.width = Size;
            options.height = Size;
            options.hidden = true;
            options.vsync = false;
            _window = Desktop::Window::Open(options, _problem);
        } else {
            _problem = EvorunTest::VirtualDisplay::Problem();
        }
        // Without a window, a context with no surface at all does as well: the renderer draws offscreen anyway.
        std::string offscreenProblem;
        if (!_window && !(_offscreen = Desktop::OffscreenContext::Open(offscreenProblem))) {
            _problem += "; " + offscreenProblem;
            return;
        }
        _renderer = std::make_unique<Desktop::SceneRenderer>();
        EvorunTest::VirtualDisplay::KeepGraphicsDriversLoaded();
    }
    static void TearDownTestSuite() {
        _renderer.reset();
        _window.reset();
        _offscreen.reset();
    }
    void SetUp() override {
        if (!_renderer)
            GTEST_SKIP() << "no OpenGL context can be made here: " << _problem;
        TestSupport::EngineTest::SetUp();
        Screen::SetSize(Size, Size);
    }

    /// A camera tagged as the main one at `position`, looking at `target`.
    static Camera* MakeCamera(Vector3 position, Vector3 target) {
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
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
        const int px = std::clamp(static_cast<int>(x), 0, Size - 1);
        const int py = std::clamp(Size - 1 - static_cast<int>(y), 0, Size - 1);
        const std::uint8_t* p = _image.At(px, py);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    }
    Color Centre() const { return At(Size / 2, Size / 2); }
    static float Distance(Color a, Color b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    }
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

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                                 \
    EXPECT_LT(Distance(actual, expected), tolerance)                                                                   \
        << "got (" << (actual).r << ", " << (actual).g << ", " << (actual).b << "), expected (" << (expected).r        \
        << ", " << (expected).g << ", " << (expected).b << ")"

TEST_F(SceneRendererTest, UnlitColourAndSkyShowAsTheyAreAuthored) {
    const Color sky(0.3f, 0.6f, 0.9f);
    RenderSettings::SetSkybox(MakeMaterial("Skybox/Gradient", sky));
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Cube, {0, 0, 0}, {2, 2, 2}, MakeMaterial("Unlit/Color", Color(0.9f, 0.2f, 0.1f)));
    Draw();
    EXPECT_COLOR_NEAR(Centre(), Color(0.9f, 0.2f, 0.1f), 0.02f);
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
    EXPECT_GT(Distance(At(Size - screen.x, screen.y), Color::Red()), 0.3f);
}

TEST_F(SceneRendererTest, TheCameraBrainsPoseAndFieldOfViewAreWhatIsSeen) {
    Camera* camera = MakeCamera({0, 0, -20}, {0, 0, -21}); // looking away until the brain takes over
    camera->SetFieldOfView(60.0f);
    camera->GetSceneObject()->AddComponent<CameraRig::CameraBrain>()->SetDefaultBlendTime(0.0f);
    SceneObject* rig = SceneObject::Create("Virtual Camera");
    rig->GetTransform()->SetPosition({0, 0, -5});
    auto* live = rig->AddComponent<CameraRig::VirtualCamera>();
    live->SetFieldOfView(20.0f);
    MakeShape(PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1}, MakeMaterial("Unlit/Color", Color::Red()));
    Step();
    Draw();
    // A 1-unit sphere 5 units away spans about 0.6 of a 20° view's height, a fifth of a 60° one's.
    EXPECT_COLOR_NEAR(Centre(), Color::Red(), 0.05f);
    EXPECT_COLOR_NEAR(At(Size / 2, Size * 0.72f), Color::Red(), 0.05f);
}

TEST_F(SceneRendererTest, SunlightShadesFacesAndCastsShadows) {
    MakeSun({90, 0, 0}); // straight down
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f));
    Camera* camera = MakeCamera({0, 6, -6}, {0, 0, 0});
    Material* white = MakeMaterial("Environment/Lit", Color::White());
    MakeShape(PrimitiveType::Plane, {0, 0, 0}, {1, 1, 1}, white);
    MakeShape(PrimitiveType::Cube, {0, 2, 0}, {1, 1, 1}, white);
    Draw();
    const Vector3 shaded = camera->WorldToScreenPoint({0, 0.01f, 0});
    const Vector3 lit = camera->WorldToScreenPoint({2.2f, 0.01f, 0});
    EXPECT_GT(Brightness(At(lit.x, lit.y)), 0.9f);
    EXPECT_LT(Brightness(At(shaded.x, shaded.y)), Brightness(At(lit.x, lit.y)) * 0.75f);
}

TEST_F(SceneRendererTest, TransparentSurfacesShowWhatIsBehindThem) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    MakeShape(PrimitiveType::Quad, {0, 0, 0.5f}, {3, 3, 1}, MakeMaterial("Unlit/Color", Color::Red()));
    MakeShape(PrimitiveType::Quad, {0, 0, -0.5f}, {3, 3, 1}, MakeMaterial("Unlit/Transparent", Color(0, 0, 1, 0.5f)));
    Draw();
    EXPECT_COLOR_NEAR(Centre(), Color(0.5f, 0, 0.5f), 0.03f);
}

TEST_F(SceneRendererTest, SkinSlotsBlendTheirTexturesInByDegree) {
    EvorunTest::TempDirectory dir;
    Resources::SetRoot(dir.Path());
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
    for (const Case& c : {Case{0.0f, Color::White()}, Case{1.0f, Color::Green()}, Case{0.0f, Color::White()}}) {
        skin->SetFloat("_Degree2", c.degree);
        Draw();
        EXPECT_COLOR_NEAR(Centre(), c.expected, 0.03f) << "degree " << c.degree;
    }
}

TEST_F(SceneRendererTest, EmissionGlowsOnADarkSurface) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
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
    MakeShape(PrimitiveType::Cube, {0, 0, 30}, {20, 20, 1}, MakeMaterial("Unlit/Color", Color::Black()));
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
    sparks->emissionRate = 0.0f;
    sparks->bursts = {{0.0f, 1}};
    sparks->startSpeed = 0.0f;
    sparks->startSize = 1.5f;
    sparks->startColor = Color(1.0f, 0.9f, 0.1f);
    sparks->simulationSpace = ParticleSimulationSpace::World;
    sparks->Play();
    Step();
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
    const int uploads = _renderer->Meshes().Uploads(), reads = _renderer->Materials().Refreshes();
    for (int i = 0; i < 3; ++i)
        Draw();
    EXPECT_EQ(_renderer->Meshes().Uploads(), uploads + 1);
    EXPECT_EQ(_renderer->Materials().Refreshes(), reads + 1);

    paint->SetMainColor(Color::Blue());
    Draw();
    Draw();
    EXPECT_EQ(_renderer->Materials().Refreshes(), reads + 2);
    EXPECT_COLOR_NEAR(Centre(), Color::Blue(), 0.02f);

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
    MakeShape(PrimitiveType::Cube, {0, 0, 8}, {1, 1, 1}, paint);    // in sight
    Draw();
    EXPECT_EQ(oneCube, 3);
    EXPECT_EQ(_renderer->Stats().drawCalls, oneCube + 2);
}

TEST_F(SceneRendererTest, AWarmFrameMakesNoHeapAllocation) {
    MakeSun({50, -30, 0});
    MakeCamera({0, 3, -6}, {0, 0, 0});
    for (int i = 0; i < 20; ++i)
        MakeShape(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere, {static_cast<float>(i % 5) - 2, 0, i * 0.5f},
                  {0.5f, 0.5f, 0.5f},
                  MakeMaterial(i % 3 ? "Environment/Lit" : "Unlit/Transparent", Color(1, 0, 0, 0.5f)));
    SceneObject* o = SceneObject::Create("Smoke");
    auto* smoke = o->AddComponent<ParticleSystem>();
    smoke->emissionRate = 50.0f;
    smoke->Play();
    for (int i = 0; i < 30; ++i) {
        Step();
        _renderer->Render(Size, Size);
    }
    const long long before = BenchSupport::Allocations();
    for (int i = 0; i < 10; ++i)
        _renderer->Render(Size, Size);
    EXPECT_EQ(BenchSupport::Allocations() - before, 0);
}

TEST_F(SceneRendererTest, UiObjectsInTheSceneAreLeftForTheUiAndDoNotStopTheFrame) {
    MakeCamera({0, 0, -5}, {0, 0, 0});
    SceneObject* canvas = SceneObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* image = SceneObject::CreateWith<RectTransform>("Image", canvas);
    image->AddComponent<Image>();
    SceneObject* label = SceneObject::CreateWith<RectTransform>("Label", canvas);
    label->AddComponent<Text>()->SetText("123");
    Draw();
    EXPECT_EQ(_renderer->Stats().drawCalls, 1); // the sky alone
}

} // namespace
