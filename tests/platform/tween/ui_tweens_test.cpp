// The UI shortcut tweens: fill amount, colour and alpha of images, texts and canvas groups.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/core/object.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using Tween::Ease;
using Tween::Tweens;

// Each test builds its own widgets through Make, starts tweens on them, moves time with Step and
// reads the widget's property back, so the checks cover the whole way from the shortcut to the
// widget.
class UiTweenTest : public TestSupport::EngineTest {
protected:
    template <class T>
    static T* Make(const char* name) {
        return Engine::SceneObject::CreateWith<Engine::RectTransform>(name)->AddComponent<T>();
    }
};

TEST_F(UiTweenTest, ShortcutsMoveTheirWidgetsProperty) {
    auto* image = Make<Engine::Image>("image");
    image->SetFillAmount(0.0f);
    image->SetColor(Engine::Color(1, 0, 0, 1));
    auto* text = Make<Engine::Text>("text");
    text->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1));
    auto* group = Make<Engine::CanvasGroup>("group");

    // Linear easing makes every expected value a plain fraction of the way from start to end.
    Tweens::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Color(image, Engine::Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(text, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    // A quarter of the one-second tweens: fill goes 0 to 0.25, red falls from 1 to 0.75, blue
    // rises from 0 to 0.25 and each alpha falls from 1 to 0.75.
    Step(1, 0.25f);

    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.75f);
    EXPECT_FLOAT_EQ(image->GetColor().b, 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.75f);
    // A fade leaves red, green and blue alone.
    EXPECT_FLOAT_EQ(text->GetColor().r, 0.2f);
    EXPECT_FLOAT_EQ(text->GetColor().g, 0.4f);
    EXPECT_FLOAT_EQ(text->GetColor().b, 0.6f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.75f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.75f);

    // Killing with true first completes the tweens, so the properties jump to their end values
    // instead of staying at the quarter.
    Tweens::KillAll(true);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

TEST_F(UiTweenTest, ShortcutsDieWithTheirWidget) {
    auto* group = Make<Engine::CanvasGroup>("group");
    auto* image = Make<Engine::Image>("image");
    Tweens::Fade(group, 0.0f, 1.0f);
    Tweens::FillAmount(image, 0.0f, 1.0f);
    // Kill returns how many tweens it ended; the image's fill tween belongs to another target and
    // is not counted.
    EXPECT_EQ(Tweens::Kill(group), 1);
    // This tween is not killed by hand. The two steps cover 0.2 s of its 1 s, so a count of zero
    // can't come from it having run out.
    Engine::Object::Destroy(image->GetSceneObject());
    Step(2, 0.1f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UiTweenTest, ShortcutsRejectANullWidget) {
    EXPECT_THROW(Tweens::FillAmount(nullptr, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::Color(nullptr, Engine::Color(), 1.0f), std::invalid_argument);
    // Fade is overloaded for graphics and canvas groups, so a bare nullptr would be ambiguous; the
    // casts pick each overload in turn.
    EXPECT_THROW(Tweens::Fade(static_cast<Engine::Graphic*>(nullptr), 0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::Fade(static_cast<Engine::CanvasGroup*>(nullptr), 0.0f, 1.0f), std::invalid_argument);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
