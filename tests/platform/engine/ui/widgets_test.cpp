// Image fills, slider values, and the widgets' registration for data files.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/input/input_script.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_fixture.h"
#include "platform/reflect/type.h"

namespace EngineTests {
namespace {

using Engine::Image;
using Engine::Vector2;

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, ImageFillCoversTheRightPartForTable) {
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        bool clockwise;
        float amount;
        Vector2 point;
        bool filled;
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    const Case cases[] = {
        {M::Horizontal, O::Origin0, true, 0.3f, {0.2f, 0.5f}, true},
        {M::Horizontal, O::Origin0, true, 0.3f, {0.4f, 0.5f}, false},
        {M::Horizontal, O::Origin1, true, 0.3f, {0.8f, 0.5f}, true}, // from the right
        {M::Horizontal, O::Origin1, true, 0.3f, {0.2f, 0.5f}, false},
        {M::Vertical, O::Origin0, true, 0.5f, {0.5f, 0.4f}, true},
        {M::Vertical, O::Origin1, true, 0.5f, {0.5f, 0.4f}, false}, // from the top
        // Radial from the bottom: clockwise sweeps through the left first, counter-clockwise through the right.
        {M::Radial360, O::Origin0, true, 0.3f, {0.1f, 0.45f}, true},
        {M::Radial360, O::Origin0, true, 0.3f, {0.9f, 0.45f}, false},
        {M::Radial360, O::Origin0, false, 0.3f, {0.9f, 0.45f}, true},
        {M::Radial360, O::Origin2, true, 0.3f, {0.9f, 0.55f}, true}, // from the top, clockwise to the right
        {M::Radial360, O::Origin0, true, 0.0f, {0.5f, 0.1f}, false},
        {M::Radial360, O::Origin0, true, 1.0f, {0.9f, 0.45f}, true},
    };
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Bar", canvas, {0, 0, 200, 100})->GetComponent<Image>();
    image->SetImageType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin)
                                          << " amount " << c.amount << " at " << c.point.x << "," << c.point.y);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(c.filled, image->IsFilledAt(c.point));
    }

    image->SetFillMethod(M::Horizontal);
    image->SetFillOrigin(O::Origin1);
    image->SetFillAmount(1.7f); // clamped
    EXPECT_EQ(1.0f, image->GetFillAmount());
    image->SetFillAmount(0.25f);
    EXPECT_EQ((Engine::Rect{150, 0, 50, 100}), image->FilledRect());
}

TEST_F(WidgetsTest, SliderClampsNotifiesOnChangeAndFollowsTheDrag) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* obj = MakeImage("Volume", canvas, {100, 100, 400, 50});
    auto* slider = obj->AddComponent<Engine::Slider>();
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    EXPECT_EQ(10.0f, slider->GetValue());
    int changes = 0;
    slider->onValueChanged += [&](float) { ++changes; };

    slider->SetValue(25);
    EXPECT_EQ(20.0f, slider->GetValue());
    slider->SetValue(20);
    EXPECT_EQ(1, changes);
    slider->SetWholeNumbers(true);
    slider->SetValue(12.4f);
    EXPECT_EQ(12.0f, slider->GetValue());
    EXPECT_NEAR(0.2f, slider->GetNormalizedValue(), 1e-6f);

    // Pressing a quarter of the way along, then dragging to three quarters.
    Engine::InputScript::Drag({200, 120}, {400, 120}, 4);
    for (int i = 0; i < 8; ++i)
        Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(18.0f, slider->GetValue());

    slider->SetInteractable(false);
    Engine::InputScript::Tap({120, 120});
    for (int i = 0; i < 3; ++i)
        Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(18.0f, slider->GetValue());
}

TEST(WidgetRegistration, EveryWidgetIsAComponentWithItsSerializedFields) {
    struct Case {
        const char* type;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"Engine::RectTransform",
         {"_anchorMin", "_anchorMax", "_pivot", "_anchoredPosition", "_sizeDelta", "localScale"}},
        {"Engine::Canvas", {"_sortingOrder", "_scaleFactor", "_enabled"}},
        {"Engine::CanvasScaler", {"_uiScaleMode", "_referenceResolution", "_matchWidthOrHeight"}},
        {"Engine::CanvasGroup", {"_alpha", "_interactable", "_blocksRaycasts", "_ignoreParentGroups"}},
        {"Engine::Image", {"_sprite", "_color", "_raycastTarget", "_type", "_fillMethod", "_fillAmount", "_enabled"}},
        {"Engine::Text", {"_text", "_color", "_fontSize", "_alignment"}},
        {"Engine::Button", {"_interactable", "_targetGraphic", "_disabledColor"}},
        {"Engine::Slider", {"_minValue", "_maxValue", "_value", "_wholeNumbers"}},
        {"Engine::Camera", {"_fieldOfView", "_nearClipPlane", "_farClipPlane", "_rect", "_backgroundColor"}},
    };
    const Reflect::Type* component = Reflect::Type::FindByName("Engine::Component");
    ASSERT_NE(nullptr, component);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Reflect::Type* type = Reflect::Type::FindByName(c.type);
        ASSERT_NE(nullptr, type);
        EXPECT_TRUE(type->IsSubclassOf(*component));
        EXPECT_FALSE(type->IsAbstract());
        for (const std::string& f : c.fields)
            EXPECT_NE(nullptr, type->FindField(f)) << f;
    }
    const Reflect::Type* handler = Reflect::Type::FindByName("Engine::IPointerClickHandler");
    ASSERT_NE(nullptr, handler);
    EXPECT_TRUE(handler->IsInterface());
    EXPECT_TRUE(handler->IsAssignableFrom(*Reflect::Type::FindByName("Engine::Button")));
    ASSERT_NE(nullptr, Reflect::Type::FindByName("Engine::Image::FillMethod"));
    EXPECT_NE(nullptr, Reflect::Type::FindByName("Engine::Image::FillMethod")->FindEnumValue("Radial360"));
}

} // namespace
} // namespace EngineTests
