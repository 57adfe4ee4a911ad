// Fitting UI into the safe area: paddings in both units, ignoring the bottom, re-fitting, full and zero screens.
#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "screen_framework/easing/argument_out_of_range_exception.h"
#include "screen_framework/safe_area/editor_mode.h"
#include "screen_framework/safe_area/safe_area_canvas_scaler.h"
#include "screen_framework/safe_area/safe_area_rect.h"
#include "screen_framework/safe_area/safe_area_settings.h"
#include "screen_framework/safe_area/safe_area_utils.h"
#include "screen_framework/screen_fixture.h"

namespace ScreenTests {
namespace {

using Corvane::UIScalingToolkit::EditorMode;
using Corvane::UIScalingToolkit::SafeAreaCanvasScaler;
using Corvane::UIScalingToolkit::SafeAreaRect;
using Corvane::UIScalingToolkit::SafeAreaSettings;
using Corvane::UIScalingToolkit::SafeAreaUtils;
using Corvane::UIScalingToolkit::SafeRectAnchors;
using Engine::Rect;
using Engine::Vector2;
using PaddingMode = SafeAreaSettings::PaddingMode;

// BuildRect sets canvas and panel, so Min and Max need it, or a test's own setup of panel, to have
// run first.
class SafeAreaTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A 1000 x 2000 phone with a 100-pixel notch inset and a 60-pixel gesture bar.
        Engine::Screen::SetSize(1000, 2000);
        // The size must be set before the safe area, because setting the size makes the whole
        // screen safe again. This area runs from y = 60 to 1900, measured from the bottom, which
        // gives the anchors 60 / 2000 = 0.03 and 1900 / 2000 = 0.95 used below.
        Engine::Screen::SetSafeArea(Rect(0, 60, 1000, 1840));
    }
    void TearDown() override {
        // The editor flag is not tied to any scene object, so a test that turns it on would
        // otherwise leave it on for later tests.
        EditorMode::SetRunningInEditor(false);
        ScreenTest::TearDown();
    }

    /// Canvas (scale factor `scale`) / Panel with a `SafeAreaRect`; `author` runs on the canvas before waking.
    template <class F>
    SafeAreaRect* BuildRect(float scale, F author) {
        // Waking is held back until the return, so the rect first fits itself when the scale
        // factor and whatever author added are in place.
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(scale);
        author(canvas);
        panel = MakeStretched("Panel", canvas);
        return panel->AddComponent<SafeAreaRect>();
    }
    SafeAreaRect* BuildRect() {
        return BuildRect(1.0f, [](Engine::SceneObject*) {});
    }
    static SafeAreaSettings* AddSettings(Engine::SceneObject* obj) { return obj->AddComponent<SafeAreaSettings>(); }
    Vector2 Min() const { return Rt(panel)->AnchorMin(); }
    Vector2 Max() const { return Rt(panel)->AnchorMax(); }

    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* panel = nullptr;
};

// Anchors are fractions of the screen, so this tolerance is 0.02 of a pixel on a height of 2000.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(SafeAreaTest, WithoutSettingsThePlainSafeAreaIsFittedOnceOnWakeUp) {
    BuildRect();
    ExpectNear(Min(), {0, 0.03f});
    ExpectNear(Max(), {1, 0.95f});
    // With no size delta and no offset the rect fills exactly the space between its anchors, so
    // the anchors alone describe the result.
    EXPECT_EQ(Rt(panel)->SizeDelta(), Vector2(0, 0));
    EXPECT_EQ(Rt(panel)->AnchoredPosition(), Vector2(0, 0));

    // Without a request to update every frame, later changes are ignored: the new area would put
    // the lower anchor at 0.
    Engine::Screen::SetSafeArea(Rect(0, 0, 1000, 2000));
    Step(3);
    ExpectNear(Min(), {0, 0.03f});
}

TEST_F(SafeAreaTest, PaddingsComeOffTheTopAndBottomInEitherUnit) {
    // topPixels and bottomPixels are the expected paddings in screen pixels. Canvas units are
    // multiplied by the scale factor, so 50 becomes 100, while screen units are taken as they are.
    struct Case {
        PaddingMode topMode;
        float top;
        PaddingMode bottomMode;
        float bottom;
        float topPixels;
        float bottomPixels;
    };
    // The canvas scale factor is 2.
    const Case cases[] = {
        {PaddingMode::CanvasSpace, 50, PaddingMode::CanvasSpace, 0, 100, 0},
        {PaddingMode::ScreenSpace, 50, PaddingMode::ScreenSpace, 30, 50, 30},
        {PaddingMode::ScreenSpace, 0, PaddingMode::CanvasSpace, 20, 0, 40},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        // The reset is followed by the fixture's setup, so each case starts with the same screen
        // size and safe area.
        SetUp();
        SafeAreaSettings* settings = nullptr;
        BuildRect(2.0f, [&](Engine::SceneObject* root) {
            settings = AddSettings(root);
            settings->SetTopPaddingMode(c.topMode);
            settings->SetTopPadding(c.top);
            settings->SetBottomPaddingMode(c.bottomMode);
            settings->SetBottomPadding(c.bottom);
        });
        EXPECT_FLOAT_EQ(settings->TopPaddingInScreenSpace(), c.topPixels);
        EXPECT_FLOAT_EQ(settings->BottomPaddingInScreenSpace(), c.bottomPixels);
        ExpectNear(Min(), {0, (60 + c.bottomPixels) / 2000});
        // The upper edge of the safe area is 1900, so a 100-pixel padding puts the anchor at 1800
        // / 2000 = 0.9.
        ExpectNear(Max(), {1, (1900 - c.topPixels) / 2000});
    }
}

// The area starts at 0 instead of 60 and the padding is added to that, so the lower anchor is 40 /
// 2000 = 0.02 and not 100 / 2000. The top keeps its notch inset.
TEST_F(SafeAreaTest, IgnoringTheBottomReachesTheScreenEdgeAndStillAppliesTheBottomPadding) {
    BuildRect(1.0f, [](Engine::SceneObject* root) {
        SafeAreaSettings* settings = AddSettings(root);
        SetField(settings, "_ignoreBottom", true);
        settings->SetBottomPaddingMode(PaddingMode::ScreenSpace);
        settings->SetBottomPadding(40);
    });
    ExpectNear(Min(), {0, 40.0f / 2000});
    ExpectNear(Max(), {1, 0.95f});

    // Called directly with no paddings, the calculation extends the height from 1840 to 1900, so
    // the upper edge stays where it was.
    EXPECT_EQ(SafeAreaUtils::CalculateAdjustedSafeArea(true, 0, 0), Rect(0, 0, 1000, 1900));
}

TEST_F(SafeAreaTest, OwnOptionsOverrideTheSettingsButPaddingsStillComeFromThem) {
    SafeAreaRect* rect = BuildRect(1.0f, [](Engine::SceneObject* root) {
        SafeAreaSettings* settings = AddSettings(root);
        SetField(settings, "_ignoreBottom", true);
        settings->SetTopPaddingMode(PaddingMode::ScreenSpace);
        settings->SetTopPadding(100);
        settings->SetBottomPaddingMode(PaddingMode::ScreenSpace);
        settings->SetBottomPadding(40);
    });
    // The rect has already been fitted with the settings when these options change, so it also
    // needs its own per-frame update for the next step to apply them.
    SetField(rect, "_overrideSettings", true);
    SetField(rect, "_updateEveryFrame", true);
    SetField(rect, "_ignoreBottomPadding", true);
    Step();
    // Not ignoring the bottom, no bottom padding, the settings' top padding.
    ExpectNear(Min(), {0, 0.03f});
    ExpectNear(Max(), {1, 0.9f});
    // The settings' top padding is taken off the new area too: (2000 - 100) / 2000 = 0.95.
    Engine::Screen::SetSafeArea(Rect(0, 0, 1000, 2000));
    Step();
    ExpectNear(Min(), {0, 0});
    ExpectNear(Max(), {1, 0.95f});
}

TEST_F(SafeAreaTest, SettingsOrTheEditorRefitEveryFrameButUnchangedAreasAreNotReapplied) {
    SafeAreaSettings* settings = nullptr;
    SafeAreaRect* rect = BuildRect(1.0f, [&](Engine::SceneObject* root) { settings = AddSettings(root); });
    SetField(settings, "_updateEveryFrame", true);
    // The new area is half as high as the screen, so a refit must move the upper anchor to 1000 /
    // 2000 = 0.5.
    Engine::Screen::SetSafeArea(Rect(0, 0, 1000, 1000));
    Step();
    ExpectNear(Max(), {1, 0.5f});

    SetField(settings, "_updateEveryFrame", false);
    // With the settings' option off, the editor flag is now the only thing asking for a refit
    // every frame.
    EditorMode::SetRunningInEditor(true);
    Rt(panel)->SetAnchorMax({0.7f, 0.7f}); // moved by hand; the area itself did not change
    Step();
    ExpectNear(Max(), {0.7f, 0.7f});
    // Validation makes the next frame apply the area again although it is unchanged, which
    // replaces the anchors moved by hand.
    rect->OnValidate();
    Step();
    ExpectNear(Max(), {1, 0.5f});
}

// Dividing the reference size by the safe area's share of the screen keeps the full reference size
// available inside the safe area. Here the height's share is 1800 / 2000 = 0.9, so 1920 becomes
// about 2133.3; the width's share is 1, so 1080 stays.
TEST_F(SafeAreaTest, CanvasScalerStretchesTheReferenceResolutionByTheSafeAreasShare) {
    auto build = [this] {
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        return canvas->AddComponent<SafeAreaCanvasScaler>();
    };
    Engine::Screen::SetSafeArea(Rect(0, 100, 1000, 1800));
    build();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetUiScaleMode(), Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->GetMatchWidthOrHeight(), 1.0f);
    EXPECT_FLOAT_EQ(scaler->GetReferenceResolution().x, 1080.0f);
    EXPECT_NEAR(scaler->GetReferenceResolution().y, 1920.0f / 0.9f, 1e-2f);

    Engine::Runtime::Reset();
    Engine::Screen::SetSize(1000, 2000); // a full safe area
    build();
    // The second build made a new canvas, so the scaler has to be fetched again; the old pointer
    // belongs to the scene before the reset.
    scaler = canvas->GetComponent<Engine::CanvasScaler>();
    EXPECT_EQ(scaler->GetReferenceResolution(), Vector2(1080, 1920));
}

TEST_F(SafeAreaTest, FullScreenSafeAreaStretchesTheRect) {
    // Setting the size again replaces the fixture's inset area with the whole screen, which gives
    // the anchors 0 and 1.
    Engine::Screen::SetSize(1000, 2000);
    BuildRect();
    EXPECT_EQ(Min(), Vector2(0, 0));
    EXPECT_EQ(Max(), Vector2(1, 1));
}

TEST_F(SafeAreaTest, ZeroScreenSizeLeavesTheUiUnchanged) {
    Engine::Screen::SetSize(0, 0);
    // Starting from ones shows that the call itself clears the anchors, even when it returns false
    // because no fraction of a zero-sized screen can be formed.
    SafeRectAnchors anchors{{1, 1}, {1, 1}};
    EXPECT_FALSE(SafeAreaUtils::CalculateSafeRectAnchors(Rect(0, 0, 10, 10), anchors));
    EXPECT_EQ(anchors.min, Vector2(0, 0));
    EXPECT_EQ(anchors.max, Vector2(0, 0));

    Engine::CanvasScaler* scaler = nullptr;
    {
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        // A centred panel has both anchors at 0.5 and a size of its own, so any fitting would show
        // in the values checked below.
        panel = MakeCentred("Panel", canvas, {100, 100});
        panel->AddComponent<SafeAreaRect>();
        // This scaler keeps its initial scale mode, so a change made by SafeAreaCanvasScaler would
        // be visible as ScaleWithScreenSize.
        scaler = canvas->AddComponent<Engine::CanvasScaler>();
        canvas->AddComponent<SafeAreaCanvasScaler>();
    }
    EXPECT_EQ(Min(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(Rt(panel)->SizeDelta(), Vector2(100, 100));
    EXPECT_EQ(scaler->GetUiScaleMode(), Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
}

TEST_F(SafeAreaTest, UnknownPaddingModeIsAnOutOfRangeErrorNamingIt) {
    SafeAreaSettings* settings = Engine::SceneObject::Create("Settings")->AddComponent<SafeAreaSettings>();
    // The setter accepts the unknown mode; the error comes only when the padding is converted to
    // pixels, which is why only that call is inside the try block.
    settings->SetTopPaddingMode(static_cast<PaddingMode>(7));
    try {
        settings->TopPaddingInScreenSpace();
        FAIL() << "no error";
    } catch (const Corvane::Easing::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "paddingMode");
        EXPECT_EQ(e.ActualValue(), 7);
    }
}

} // namespace
} // namespace ScreenTests
