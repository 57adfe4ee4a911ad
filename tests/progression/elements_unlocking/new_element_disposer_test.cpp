// Element unlocking: the next element and the share of the way to it after a won level, the progress bar's text
// and events, the elements screen's cells and its badge.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/economy_world.h"
#include "progression/elements_unlocking/element_progress_bar.h"
#include "progression/elements_unlocking/elements_screen_notification.h"
#include "progression/elements_unlocking/elements_screen_utils.h"
#include "progression/elements_unlocking/elements_screen_view.h"
#include "progression/elements_unlocking/new_element_disposer.h"

namespace Core::ElementsUnlocking {
namespace {

// These tests place three elements at levels 3, 6 and 10 and follow the unlocking data from the
// sequence to what the player sees. In the first flow a won level goes to the disposer, which
// picks the element and works out a share, and the bar turns that share into text and one event.
// In the second, a scene is opened at a level number and the elements screen or its badge reads
// the position and the saved index of the last viewed element. The scene builders fill the
// components' fields by name before the checks read the results.
class ElementsUnlockingTest : public EconomyTest::EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The expected shares all rest on these levels: the way to element 1 runs from 3 to 6, so
        // winning level 4 gives (4 - 3) / (6 - 3), shown as 34% after rounding up.
        SetElements({3, 6, 10});
    }
    BasicElement* ElementAt(int index) const {
        return elements->UnlockingElements[static_cast<std::size_t>(index)].Element();
    }
};

TEST_F(ElementsUnlockingTest, AWonLevelShowsTheWayToTheNextElementRoundedUp) {
    struct Case {
        int wonLevel;
        int element; // -1: none left
        const char* text;
        bool unlocked;
    } cases[] = {{1, 0, "34%", false}, {4, 1, "34%", false},  {5, 1, "67%", false},
                 {6, 1, "100%", true}, {10, 2, "100%", true}, {12, -1, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wonLevel);
        // Each case gets its own object, so no subscription or bar state carries over from the row
        // before.
        Engine::SceneObject* object = Engine::SceneObject::Create("Complete");
        auto* disposer = object->AddComponent<NewElementDisposer>();
        disposer->SetSequence(elements);
        BasicElement* element = disposer->GetElement(c.wonLevel);
        // Level 12 lies past the last element at 10, so there is nothing to fill a bar with and
        // the row's text and event columns go unused.
        if (c.element < 0) {
            EXPECT_EQ(element, nullptr);
            continue;
        }
        EXPECT_EQ(element, ElementAt(c.element));
        auto* number = Engine::SceneObject::Create("Number", object)->AddComponent<Engine::Text>();
        auto* bar = object->AddComponent<ElementProgressBar>();
        TestSupport::SetField(bar, "_progressNumberShower", Engine::Ref<Engine::Text>(number));
        int unlockedEvents = 0, lockedEvents = 0;
        // Both handlers are attached before the bar is filled, so an event raised during the fill
        // would be counted too.
        bar->OnNewElementUnlocked.Subscribe([&] { ++unlockedEvents; });
        bar->OnNewElementLocked.Subscribe([&] { ++lockedEvents; });
        bar->FillElementProgress(disposer->CalculateElementProgress(c.wonLevel));
        // Read before any time has run: the text has to be final as soon as the fill returns,
        // while the events get half a second.
        EXPECT_EQ(number->GetText(), c.text);
        Run(0.5f);
        EXPECT_EQ(unlockedEvents, c.unlocked ? 1 : 0);
        EXPECT_EQ(lockedEvents, c.unlocked ? 0 : 1);
    }
}

// The share is (level - from) / (to - from). With 5, 5, 5 that would be 0 / 0, so an empty way has
// to count as finished and give 1.
TEST(ElementsScreenUtils, TwoElementsOnOneLevelDoNotDivideByZero) {
    EXPECT_FLOAT_EQ(ElementsScreenUtils::CalculateElementProgress(3, 6, 4), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(ElementsScreenUtils::CalculateElementProgress(5, 5, 5), 1.0f);
}

TEST_F(ElementsUnlockingTest, TheScreenShowsUnlockedBeingUnlockedAndLockedByTheSequencePosition) {
    ElementsScreenView* view = nullptr;
    Engine::Text* hint = nullptr;
    Open(5, [&](Engine::SceneObject* root) {
        Engine::SceneObject* screen = Engine::SceneObject::Create("Elements Screen", root);
        hint = Engine::SceneObject::Create("Hint", screen)->AddComponent<Engine::Text>();
        view = screen->AddComponent<ElementsScreenView>();
        TestSupport::SetField(view, "_playToUnlockText", Engine::Ref<Engine::Text>(hint));
        TestSupport::SetField(view, "_cellTemplate",
                              Engine::Ref<Engine::ObjectTemplate>(EconomyTest::MakeTemplate(
                                  "Cell", R"([{"type": "Core::ElementsUnlocking::ElementsScreenViewCell"}])")));
    });
    ASSERT_EQ(view->Cells().size(), 3u);
    EXPECT_EQ(view->IsUnlocking(0), std::nullopt) << "unlocked";
    // An empty result stands for both unlocked and locked, and only the element in progress has a
    // value. The assertion guards the dereference below.
    ASSERT_TRUE(view->IsUnlocking(1).has_value());
    EXPECT_FLOAT_EQ(*view->IsUnlocking(1), 1.0f / 3.0f) << "position 4, from level 3 to 6";
    EXPECT_EQ(view->IsUnlocking(2), std::nullopt) << "locked: its predecessor is not unlocked";
    EXPECT_EQ(Engine::Settings::GetInt("ElementsScreenModel_LastViewedUnlockedElementIndex"), 0);
    EXPECT_TRUE(hint->GetEnabled());
}

// Level number 4 means position 3, which is where element 0 unlocks; at level number 3 the
// position is 2 and nothing is new yet.
TEST_F(ElementsUnlockingTest, AFreshInstallShowsTheBadgeOnceAnElementIsUnlocked) {
    struct Case {
        int level;
        bool shown;
    } cases[] = {{3, false}, {4, true}};
    for (const Case& c : cases) {
        // Settings outlive a scene, so they are cleared before each opening to make it a fresh
        // install.
        Engine::Settings::DeleteAll();
        Engine::Image* dot = nullptr;
        Open(c.level, [&](Engine::SceneObject* root) {
            Engine::SceneObject* object = Engine::SceneObject::Create("Badge", root);
            dot = object->AddComponent<Engine::Image>();
            TestSupport::SetField(object->AddComponent<ElementsScreenNotification>(), "_notification",
                                  Engine::Ref<Engine::Image>(dot));
        });
        EXPECT_EQ(dot->GetEnabled(), c.shown) << c.level;
    }
}

} // namespace
} // namespace Core::ElementsUnlocking
