// The wrong-element reminder's count and its showing, and the wrong-pick flash.
#include <gtest/gtest.h>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "reminders/collect_element_reminder.h"
#include "reminders/wrong_element_panel.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace {

// Steps the reminder and the flash through simulated frames and reads scale, alpha and count at
// chosen moments. Wrong picks raise a count that opens the reminder, and the count returns to zero
// when the showing ends or on a reset. The flash is a short rise and fall of the panel's alpha
// that can be started again midway.
class RemindersTest : public TestSupport::EngineTest {
protected:
    // Converts seconds to frames at 60 per second, rounded to the nearest.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(RemindersTest, TheThirdWrongPickInARowShowsTheReminderAndAFourthDoesNotRestartIt) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Collect Element Reminder");
    auto* hint = Engine::SceneObject::Create("Hint", object)->AddComponent<Engine::Text>();
    auto* arrow = Engine::SceneObject::Create("Arrow", object)->AddComponent<Engine::Image>();
    // Hint and arrow start at zero scale, so any later size comes from the reminder.
    hint->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
    arrow->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
    auto* reminder = object->AddComponent<CollectElementReminder>();
    TestSupport::SetField(reminder, "_hint", Engine::Ref<Engine::Text>(hint));
    TestSupport::SetField(reminder, "_arrow", Engine::Ref<Engine::Image>(arrow));
    // The reminder opens when the count goes above this value: two picks stay silent, the third
    // shows it.
    TestSupport::SetField(reminder, "_countWrongElementForReminder", 2);
    TestSupport::SetField(reminder, "_durationRiminder", 3.0f);
    Step();

    reminder->UpdateCountPickUpWrongElement();
    reminder->UpdateCountPickUpWrongElement();
    EXPECT_FALSE(reminder->IsShowing());
    reminder->UpdateCountPickUpWrongElement();
    EXPECT_TRUE(reminder->IsShowing());
    Run(0.5f);
    EXPECT_GT(hint->GetTransform()->LocalScale().x, 0.3f) << "the hint grows";
    EXPECT_GT(arrow->GetTransform()->LocalScale().x, 0.3f);

    Run(2.0f);
    // At 2.5 seconds into the showing. The pick still counts, but the end stays at 3.0, which the
    // next 0.6 seconds pass; a restart would have kept it open until 5.5.
    reminder->UpdateCountPickUpWrongElement(); // while it shows
    EXPECT_EQ(reminder->CountPickUpWrongElement(), 4);
    Run(0.6f);
    EXPECT_FALSE(reminder->IsShowing()) << "it ends three seconds after the third pick, not the fourth";
    EXPECT_EQ(reminder->CountPickUpWrongElement(), 0);
    // Hiding is gradual, so the scale is checked after IsShowing has turned false and the
    // shrinking has had time to finish.
    Run(2.1f);
    EXPECT_FLOAT_EQ(hint->GetTransform()->LocalScale().x, 0.0f) << "shrunk away";

    reminder->UpdateCountPickUpWrongElement();
    // One pick before the reset and two after make three in total, which would open the reminder
    // if the first still counted.
    reminder->ResetCountPickUpWrongElement(); // the finish line
    reminder->UpdateCountPickUpWrongElement();
    reminder->UpdateCountPickUpWrongElement();
    EXPECT_FALSE(reminder->IsShowing()) << "the count starts again after a reset";
}

TEST_F(RemindersTest, AWrongPickFlashesThePanelHalfRedAndASecondOneStartsTheFlashAgain) {
    auto* panel = Engine::SceneObject::Create("Wrong Element Panel")->AddComponent<Engine::Image>();
    panel->SetColor({1, 0, 0, 0});
    auto* flash = panel->GetSceneObject()->AddComponent<WrongElementPanel>();
    Step();
    flash->Show();
    Step(12); // 0.2 s: the top of the flash
    EXPECT_NEAR(panel->GetColor().a, WrongElementPanel::FlashAlpha, 0.02f);
    // Now 0.3 seconds in, on the way down.
    Step(6);
    const float fading = panel->GetColor().a;
    EXPECT_LT(fading, WrongElementPanel::FlashAlpha);
    flash->Show();
    Step(3);
    EXPECT_LT(panel->GetColor().a, fading) << "back to clear, then up again";
    // 33 frames after the second Show, 0.55 seconds, which is past the 0.2 up and 0.2 down of one
    // flash.
    Step(30);
    EXPECT_NEAR(panel->GetColor().a, 0.0f, 1e-4f) << "two loops, back and forth, end clear";
}

} // namespace
