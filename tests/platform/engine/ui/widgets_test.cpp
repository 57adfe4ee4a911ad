// Image fills, slider values, and the widgets' registration for data files.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/input/input_script.h"
#include "platform/engine/rendering/texture2d.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_fixture.h"
#include "platform/reflect/type.h"

namespace EngineTests {
namespace {

using Engine::Image;
using Engine::Vector2;

using WidgetsTest = UiFixture;

// These tests check images, sliders and the type registry against known numbers. The fixture
// supplies a canvas and images placed in canvas units from the bottom-left corner. Fill and slice
// results are read straight from the Image, with no frame in between, while the slider test also
// queues scripted input and steps the runtime so that it takes effect. The registration test needs
// no scene and looks types up by name.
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
    // Points are fractions of the image, from its bottom-left corner. A horizontal fill of 0.3
    // from Origin0 covers x up to 0.3, so 0.2 is in and 0.4 is out. Radially, (0.1, 0.45) lies
    // just under a quarter turn clockwise from straight down, inside 0.3, while (0.9, 0.45) lies
    // just over three quarters round. With amount 0 even a point on the starting ray is unfilled.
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
    // One image serves all the cases, so each of them sets all four fill properties and inherits
    // nothing from the case before.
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
    // A quarter of the 200 wide bar is 50, and filling from the right puts its left edge at 200 -
    // 50 = 150. The height stays whole.
    EXPECT_EQ((Engine::Rect{150, 0, 50, 100}), image->FilledRect());
}

TEST_F(WidgetsTest, ASlicedImageKeepsItsSpritesEdgesAndStretchesTheRestForTable) {
    using Engine::Rect;
    struct Case {
        const char* name;
        Vector2 size;           // of the image, canvas units
        Engine::Vector4 border; // sprite pixels: left, bottom, right, top
        float pixelsPerUnit;    // of the sprite
        // Together with pixelsPerUnit this scales the edges: canvas units per sprite pixel are 100
        // / (pixelsPerUnit * multiplier), so 50 with 1 and 100 with 0.5 both give 2.
        float multiplier;
        bool fillCenter;
        // Rows run from the bottom up and each row from left to right. Pieces with no width or
        // height are left out, so the position in the list does not name a fixed cell.
        std::vector<Rect> pieces; // own units from the bottom-left corner
        // Left empty when there is no centre piece; a zero width turns the check off.
        Rect centreUv;
    };
    // At a scale of 2, edges of 10 pixels take 20 units and leave 100 - 40 = 60 by 60 - 40 = 20
    // for the centre. Edges of 30 and 10 need 40 units of a 30 wide image, so both shrink by 30 /
    // 40 to 22.5 and 7.5. The vertical edges fit into 60 and keep their 10 units, which shows that
    // each axis shrinks on its own.
    const Case cases[] = {
        {"even edges",
         {100, 60},
         {10, 10, 10, 10},
         100,
         1,
         true,
         {{0, 0, 10, 10},
          {10, 0, 80, 10},
          {90, 0, 10, 10},
          {0, 10, 10, 40},
          {10, 10, 80, 40},
          {90, 10, 10, 40},
          {0, 50, 10, 10},
          {10, 50, 80, 10},
          {90, 50, 10, 10}},
         {0.25f, 0.25f, 0.5f, 0.5f}},
        {"no centre, left and top only",
         {100, 60},
         {10, 0, 0, 20},
         100,
         1,
         false,
         {{0, 0, 10, 40}, {0, 40, 10, 20}, {10, 40, 90, 20}},
         {}},
        // Half the reference density, or half the multiplier: a sprite pixel is two canvas units.
        {"a sparse sprite",
         {100, 60},
         {10, 10, 10, 10},
         50,
         1,
         true,
         {{0, 0, 20, 20},
          {20, 0, 60, 20},
          {80, 0, 20, 20},
          {0, 20, 20, 20},
          {20, 20, 60, 20},
          {80, 20, 20, 20},
          {0, 40, 20, 20},
          {20, 40, 60, 20},
          {80, 40, 20, 20}},
         {0.25f, 0.25f, 0.5f, 0.5f}},
        {"a multiplier below one",
         {100, 60},
         {10, 10, 10, 10},
         100,
         0.5f,
         true,
         {{0, 0, 20, 20},
          {20, 0, 60, 20},
          {80, 0, 20, 20},
          {0, 20, 20, 20},
          {20, 20, 60, 20},
          {80, 20, 20, 20},
          {0, 40, 20, 20},
          {20, 40, 60, 20},
          {80, 40, 20, 20}},
         {0.25f, 0.25f, 0.5f, 0.5f}},
        // Edges wider than the image shrink in proportion and leave no middle.
        {"edges wider than the image",
         {30, 60},
         {30, 10, 10, 10},
         100,
         1,
         true,
         {{0, 0, 22.5f, 10},
          {22.5f, 0, 7.5f, 10},
          {0, 10, 22.5f, 40},
          {22.5f, 10, 7.5f, 40},
          {0, 50, 22.5f, 10},
          {22.5f, 50, 7.5f, 10}},
         {}},
    };
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    auto* texture = Engine::Object::New<Engine::Texture2D>();
    // The sprite covers the whole 40 x 40 texture, so a 10 pixel edge ends at uv 10 / 40 = 0.25
    // and the centre spans 20 / 40 = 0.5.
    texture->width = 40;
    texture->height = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* obj = MakeImage(c.name, canvas, {0, 0, c.size.x, c.size.y});
        auto* image = obj->GetComponent<Image>();
        Engine::Sprite* sprite = Engine::Sprite::Create(texture, Rect(0, 0, 40, 40), {0.5f, 0.5f}, c.pixelsPerUnit);
        sprite->SetBorder(c.border);
        image->SetSprite(sprite);
        image->SetImageType(Image::Type::Sliced);
        image->SetFillCenter(c.fillCenter);
        image->SetPixelsPerUnitMultiplier(c.multiplier);
        // Nine is the full grid of three by three. Only the first count entries are compared.
        std::array<Image::Slice, 9> slices;
        const int count = image->Slices(slices);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // pieces up to count.
        ASSERT_EQ(static_cast<int>(c.pieces.size()), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(c.pieces[i].Position(), slices[i].rect.Position()) << i;
            EXPECT_EQ(c.pieces[i].Size(), slices[i].rect.Size()) << i;
        }
        if (c.centreUv.width > 0) {
            // Index 4 is the centre only when all nine pieces are present, which holds for each
            // case that gives a centreUv.
            EXPECT_EQ(c.centreUv, slices[4].uv);
        }
    }
    // Any other image is its rectangle once, whole.
    Engine::SceneObject* plain = MakeImage("Plain", canvas, {0, 0, 50, 50});
    std::array<Image::Slice, 9> slices;
    ASSERT_EQ(1, plain->GetComponent<Image>()->Slices(slices));
    EXPECT_EQ(Rect(0, 0, 1, 1), slices[0].uv);
}

TEST_F(WidgetsTest, SliderClampsNotifiesOnChangeAndFollowsTheDrag) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* obj = MakeImage("Volume", canvas, {100, 100, 400, 50});
    auto* slider = obj->AddComponent<Engine::Slider>();
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    // No value has been set yet, and moving the range to 10..20 leaves the slider at its new
    // minimum instead of outside the range.
    EXPECT_EQ(10.0f, slider->GetValue());
    int changes = 0;
    // Subscribed after the range is set up, so only the changes made below are counted.
    slider->onValueChanged += [&](float) { ++changes; };

    slider->SetValue(25);
    EXPECT_EQ(20.0f, slider->GetValue());
    slider->SetValue(20);
    // Setting 25 was stored as 20 and notified once. Setting 20 afterwards changes nothing and
    // must not notify again.
    EXPECT_EQ(1, changes);
    slider->SetWholeNumbers(true);
    slider->SetValue(12.4f);
    EXPECT_EQ(12.0f, slider->GetValue());
    // 12.4 was rounded to 12, and (12 - 10) / (20 - 10) is 0.2. The tolerance allows for float
    // division.
    EXPECT_NEAR(0.2f, slider->GetNormalizedValue(), 1e-6f);

    // Pressing a quarter of the way along, then dragging to three quarters.
    Engine::InputScript::Drag({200, 120}, {400, 120}, 4);
    // The scripted drag is played by the frames, so enough of them must run before the value is
    // read. The slider spans x = 100 to 500, so releasing at 400 is three quarters along: 10 +
    // 0.75 * 10 = 17.5, which whole numbers round to 18.
    for (int i = 0; i < 8; ++i)
        Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(18.0f, slider->GetValue());

    slider->SetInteractable(false);
    // A tap at x = 120 is 5% along and would pull the value down close to the minimum, so an
    // unchanged 18 shows that the press was ignored.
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
    // The names are the strings a lookup must match exactly. Each list is what a type has to offer
    // at least; further fields are not reported.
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
        // The pointer is used right below, so a type that is not found ends the whole test, and
        // the cases after it are not run.
        ASSERT_NE(nullptr, type);
        EXPECT_TRUE(type->IsSubclassOf(*component));
        // An abstract type could not be created from its name alone.
        EXPECT_FALSE(type->IsAbstract());
        for (const std::string& f : c.fields)
            EXPECT_NE(nullptr, type->FindField(f)) << f;
    }
    const Reflect::Type* handler = Reflect::Type::FindByName("Engine::IPointerClickHandler");
    ASSERT_NE(nullptr, handler);
    EXPECT_TRUE(handler->IsInterface());
    // The Button lookup can be dereferenced here because the loop has already asserted that it is
    // found.
    EXPECT_TRUE(handler->IsAssignableFrom(*Reflect::Type::FindByName("Engine::Button")));
    ASSERT_NE(nullptr, Reflect::Type::FindByName("Engine::Image::FillMethod"));
    // Enums nested in a class are found by their full C++ name, and their values by the bare name.
    EXPECT_NE(nullptr, Reflect::Type::FindByName("Engine::Image::FillMethod")->FindEnumValue("Radial360"));
}

} // namespace
} // namespace EngineTests
