// The small pieces of the level screens: the element icons row, the level number, the drag hint's loop and the
// skins button's switch.
#include <vector>

#include <gtest/gtest.h>

#include "game_flow/functionality/functionality_switcher.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_info.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "screens/context/skins_screen_open_button.h"
#include "screens/level_play/level_number_shower.h"
#include "screens/level_start/level_default_elements_shower.h"
#include "screens/level_start/level_finger_notification.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::UI {
namespace {

using TestSupport::SetField;

// Creates the object with a RectTransform from the start, which the cast to RectTransform in the
// icon test relies on. Without a parent the object is a root.
Engine::SceneObject* MakeUi(const char* name, Engine::SceneObject* parent = nullptr) {
    return Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
}

class LevelWidgetsTest : public TestSupport::EngineTest {};

// The template is given a half scale, a raised position and an inactive state, so that the checks
// can tell what a copy takes over (the height of 10) from what it sets anew (scale 1, active, its
// own place in the row).
TEST_F(LevelWidgetsTest, ElementIconsAreCopiesOfTheTemplateInARowAndALevelWithoutElementsShowsNone) {
    Engine::SceneObject* widget = MakeUi("Default Elements");
    Engine::SceneObject* templateObject = MakeUi("Element Icon", widget);
    static_cast<Engine::RectTransform*>(templateObject->GetTransform())->SetAnchoredPosition({0.0f, 10.0f});
    templateObject->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* templateImage = templateObject->AddComponent<Engine::Image>();
    templateObject->SetActive(false);
    LevelStart::LevelDefaultElementsShower* shower = nullptr;
    {
        // The template field is assigned before the batch ends, so the widget has it by then.
        Engine::WakeBatch batch;
        shower = widget->AddComponent<LevelStart::LevelDefaultElementsShower>();
        SetField(shower, "_uiDefaultElementInstance", Engine::Ref<Engine::Image>(templateImage));
    }

    Engine::SceneObject* levelObject = Engine::SceneObject::Create("Level");
    // A level that names no elements and no level at all are both accepted and add no icon.
    shower->ShowDefaultElements(levelObject->AddComponent<LevelSystem::Definition::LevelInfo>());
    shower->ShowDefaultElements(nullptr);
    EXPECT_EQ(widget->GetTransform()->ChildCount(), 1) << "only the template";

    std::vector<Engine::Sprite*> sprites{Engine::Object::New<Engine::Sprite>(), Engine::Object::New<Engine::Sprite>(),
                                         Engine::Object::New<Engine::Sprite>()};
    for (Engine::Sprite* sprite : sprites)
        shower->CreateDefaultElement(sprite);
    // The template stays the first child, so three sprites make four children.
    ASSERT_EQ(widget->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(templateImage->GetSprite(), sprites.back()) << "the template keeps the last sprite";
    EXPECT_FALSE(templateObject->ActiveSelf());
    // Icons stand 150 apart and the row is centred on zero: three of them span 300, from -150 to
    // 150. The places are checked only once the whole row exists.
    const float xs[] = {-150.0f, 0.0f, 150.0f};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Child 0 is the template, so the icon for sprite i is child i + 1.
        Engine::SceneObject* icon = widget->GetTransform()->GetChild(static_cast<int>(i) + 1)->GetSceneObject();
        EXPECT_TRUE(icon->ActiveSelf());
        EXPECT_EQ(icon->GetComponent<Engine::Image>()->GetSprite(), sprites[i]) << "in the level's order";
        EXPECT_EQ(icon->GetTransform()->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(icon->GetTransform()->LocalPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(icon->GetTransform()->LocalPosition().y, 10.0f);
    }
}

TEST_F(LevelWidgetsTest, TheLevelNumberReadsInTheGamesLanguage) {
    // The batch stays open for the whole test, so the number has to be written by Initialize
    // itself and not by anything that waits for the batch to end.
    Engine::WakeBatch batch;
    Engine::SceneObject* object = MakeUi("Level Number");
    auto* text = object->AddComponent<Engine::Text>();
    auto* shower = object->AddComponent<LevelPlay::LevelNumberShower>();
    SetField(shower, "_numberShower", Engine::Ref<Engine::Text>(text));
    shower->Initialize(12);
    EXPECT_EQ(text->GetText(), "关卡 12");
}

TEST_F(LevelWidgetsTest, TheFingerLoopsFromTheEndAnchorToTheStartAndBackUntilPlay) {
    Engine::SceneObject* states = Engine::SceneObject::Create("Game States");
    auto* stateBehavior = states->AddComponent<Game::GameStateBehavior>();
    Engine::SceneObject* hint = MakeUi("Finger Hint");
    Engine::SceneObject* start = MakeUi("Start", hint);
    Engine::SceneObject* end = MakeUi("End", hint);
    Engine::SceneObject* finger = MakeUi("Finger", hint);
    start->GetTransform()->SetLocalPosition({-200.0f, 0.0f, 0.0f});
    end->GetTransform()->SetLocalPosition({200.0f, 0.0f, 0.0f});
    // The hint is switched off while its component gets the anchors, the finger and the game
    // states, and switched on only when all are set, because the loop starts on activation.
    hint->SetActive(false);
    auto* notification = hint->AddComponent<LevelStart::LevelFingerNotification>();
    SetField(notification, "_finger", Engine::Ref<Engine::Transform>(finger->GetTransform()));
    SetField(notification, "_startAnchor", Engine::Ref<Engine::Transform>(start->GetTransform()));
    SetField(notification, "_endAnchor", Engine::Ref<Engine::Transform>(end->GetTransform()));
    notification->Construct(stateBehavior);
    hint->SetActive(true);
    // The finger and both anchors share one parent, so their local positions can be compared
    // directly.
    auto x = [&] { return finger->GetTransform()->LocalPosition().x; };
    // No step has run yet: activation alone must put the finger on the end anchor.
    EXPECT_FLOAT_EQ(x(), 200.0f);
    Step(48, 0.01f); // 0.48 s; one way takes 0.8 s
    EXPECT_LT(x(), 200.0f);
    // 48 and 32 steps of 0.01 s make 0.8 s, one full way to the start anchor. The next 80 steps
    // bring it back at 1.6 s, and 80 more reach the start again at 2.4 s. The tolerance of 1
    // allows for small errors in the summed time.
    Step(32, 0.01f);
    EXPECT_NEAR(x(), -200.0f, 1.0f);
    Step(80, 0.01f);
    EXPECT_NEAR(x(), 200.0f, 1.0f);
    Step(80, 0.01f);
    EXPECT_NEAR(x(), -200.0f, 1.0f) << "the loop restarts";

    // Entering Play through the behaviour given to Construct must hide the whole hint, not just
    // the finger.
    stateBehavior->SwitchState<Game::PlayGameState>();
    stateBehavior->InvokeCurrentState();
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(LevelWidgetsTest, TheSkinsButtonShowsItselfOnlyWhereTheSceneHasSkins) {
    struct Case {
        bool hasSkins;
        bool activeInScene;
        bool shown;
    };
    // Having skins switches an inactive button on. Without them the button keeps the state it had
    // in the scene, so one that was already active stays visible: Construct never switches it off.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.hasSkins << c.activeInScene);
        Engine::SceneObject* switches = Engine::SceneObject::Create("Functionality");
        auto* switcher = switches->AddComponent<FunctionalitySwitcher>();
        SetField(switcher, "_hasSkinsFunctionality", c.hasSkins);
        Engine::SceneObject* object = MakeUi("Skins Button");
        object->SetActive(c.activeInScene);
        // The active flag is set before this call, since it is the starting state under test. Each
        // case passes its own switcher directly, so the objects of earlier cases do not matter.
        object->AddComponent<SkinsScreenOpenButton>()->Construct(switcher);
        EXPECT_EQ(object->ActiveSelf(), c.shown);
    }
}

} // namespace
} // namespace Core::UI
