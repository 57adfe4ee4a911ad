// The main camera and conversions between screen, viewport and world points.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/camera/camera.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/screen/screen.h"

namespace EngineTests {
namespace {

using Engine::Camera;
using Engine::Vector3;

// Checks which camera counts as the main one and how points map between pixels, the 0-to-1
// viewport and world space. Points are compared axis by axis within a tolerance, since the
// conversions round. The tests start from a reset runtime, because cameras and screen size are
// shared state and the expected numbers rely on the default portrait screen. In screen and
// viewport points z carries the distance ahead of the camera, which the way back to world space
// needs.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-3f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }

    static Camera* MakeCamera(const char* name, bool main) {
        Engine::SceneObject* obj = Engine::SceneObject::Create(name);
        if (main)
            obj->SetTag("MainCamera");
        return obj->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(nullptr, Camera::Main());
    Camera* side = MakeCamera("Side", false);
    EXPECT_EQ(nullptr, Camera::Main());
    Camera* first = MakeCamera("First", true);
    Camera* second = MakeCamera("Second", true);
    EXPECT_EQ(first, Camera::Main());
    // Disabling the component and deactivating its object both take a camera out of the choice,
    // and the next tagged one moves up.
    first->SetEnabled(false);
    EXPECT_EQ(second, Camera::Main());
    second->GetSceneObject()->SetActive(false);
    EXPECT_EQ(nullptr, Camera::Main());
    // The untagged camera is still listed, while the disabled and the inactive one are not.
    EXPECT_EQ(1u, Camera::AllCameras().size());
    EXPECT_EQ(side, Camera::AllCameras().front());
}

TEST_F(CameraTest, ScreenToViewportOnAPortraitScreen) {
    ASSERT_EQ(1080, Engine::Screen::Width());
    ASSERT_EQ(1920, Engine::Screen::Height());
    Camera* cam = MakeCamera("Main", true);
    EXPECT_NEAR(1080.0f / 1920.0f, cam->Aspect(), 1e-6f);

    struct Case {
        Vector3 screen, viewport;
    };
    // Pixels are divided by the screen size, so 270 / 1080 = 0.25 and 1440 / 1920 = 0.75, while z
    // passes through unchanged.
    const Case full[] = {
        {{0, 0, 5}, {0, 0, 5}},
        {{540, 960, 0}, {0.5f, 0.5f, 0}},
        {{1080, 1920, 0}, {1, 1, 0}},
        {{270, 1440, 2}, {0.25f, 0.75f, 2}},
    };
    for (const Case& c : full) {
        ExpectNear(c.viewport, cam->ScreenToViewportPoint(c.screen));
        ExpectNear(c.screen, cam->ViewportToScreenPoint(c.viewport));
    }

    // A camera drawing into the upper half of the screen: its viewport starts at the screen's middle.
    cam->SetViewportRect({0, 0.5f, 1, 0.5f});
    // The rect starts at row 960 and is 960 high, so row 1440 gives (1440 - 960) / 960 = 0.5. Row
    // 480 lies below it and is not clamped: (480 - 960) / 960 = -0.5.
    ExpectNear({0.5f, 0.5f, 0}, cam->ScreenToViewportPoint({540, 1440, 0}));
    ExpectNear({0.5f, -0.5f, 0}, cam->ScreenToViewportPoint({540, 480, 0}));
    EXPECT_NEAR(1080.0f / 960.0f, cam->Aspect(), 1e-6f);
}

TEST_F(CameraTest, ViewportAndWorldPointsRoundTrip) {
    Camera* cam = MakeCamera("Main", true);
    // Straight ahead along +z: the viewport centre lies on the axis; the right edge at tan(fov / 2) * aspect.
    ExpectNear({0, 0, 10}, cam->ViewportToWorldPoint({0.5f, 0.5f, 10}));
    // Half of the default 60-degree vertical field of view is 30 degrees, so at distance 10 the
    // view reaches about 5.77 up from its centre.
    const float halfHeight = std::tan(30.0f * Engine::Mathf::Deg2Rad) * 10.0f;
    ExpectNear({halfHeight * cam->Aspect(), halfHeight, 10}, cam->ViewportToWorldPoint({1, 1, 10}));

    // Moved and turned, the conversions still undo each other.
    cam->GetTransform()->SetPosition({3, 8, -12});
    cam->GetTransform()->SetEulerAngles({20, -35, 0});
    const Vector3 worlds[] = {{0, 0, 0}, {4, 2, 9}, {-6, 10, 3}};
    for (Vector3 w : worlds) {
        Vector3 screen = cam->WorldToScreenPoint(w);
        // The point must lie in front of the camera, and its depth in z is what picks it out again
        // along the line through the pixel.
        EXPECT_GT(screen.z, 0.0f);
        ExpectNear(w, cam->ScreenToWorldPoint(screen));
    }

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(4.0f);
    cam->GetTransform()->SetPositionAndRotation({0, 0, 0}, Engine::Quaternion::Identity());
    // The orthographic size is half the view's height, so the lower right corner lies 4 down and 4
    // * aspect to the right. The distance of 7 only sets z and does not widen the view.
    ExpectNear({4 * cam->Aspect(), -4, 7}, cam->ViewportToWorldPoint({1, 0, 7}));
}

TEST(Screen, DefaultsToAFullPortraitPhoneAndResizingResetsTheSafeArea) {
    Engine::Runtime::Reset();
    Engine::Screen::SetSize(1170, 2532);
    // Setting the size makes the whole screen the safe area, so a smaller one has to be set
    // afterwards.
    EXPECT_EQ((Engine::Rect{0, 0, 1170, 2532}), Engine::Screen::SafeArea());
    Engine::Screen::SetSafeArea({0, 102, 1170, 2289});
    EXPECT_EQ((Engine::Rect{0, 102, 1170, 2289}), Engine::Screen::SafeArea());
    Engine::Runtime::Reset();
    EXPECT_EQ(1080, Engine::Screen::Width());
    EXPECT_EQ(1920, Engine::Screen::Height());
    EXPECT_EQ((Engine::Rect{0, 0, 1080, 1920}), Engine::Screen::SafeArea());
}

} // namespace
} // namespace EngineTests
