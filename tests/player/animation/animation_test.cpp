// The creature's dressing: the worn head, the hands of light that grow with the picks of light, and the run
// animation started by play.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/settings/memory_settings_store.h"
#include "platform/engine/settings/settings.h"
#include "player/collisions/adding_radioactive_hands.h"
#include "player/animation/heads_controller.h"
#include "player/collisions/collision_world.h"
#include "player/collisions/player_collider.h"
#include "player/evolution/evolution_world.h"
#include "progress_store/data.h"
#include "support/case_name.h"
#include "track/elements/pickable_element.h"

namespace AnimationTest {
namespace {

using EvolutionTest::WorldOptions;
using nlohmann::json;
using Zeph::Data::Data;
using Zeph::Data::ItemClass;
using Zeph::Data::ItemState;

// One row of the head table: how many heads the model has, which indices are saved as active, and
// the outcome. A null error skips the log check.
struct HeadCase {
    const char* what;
    int children;
    std::vector<int> active;
    int shown; // -1: none
    const char* error;
};

// Builds a creature whose model carries heads and hands, and reads back which are visible by
// index. Tests that need saved head states must write them after SetUp and before BuildDressed.
class Dressing : public EvolutionTest::EvolutionWorld {
protected:
    void SetUp() override {
        EvolutionWorld::SetUp();
        // A new in-memory store for each test keeps one test's settings from reaching the next.
        Engine::Settings::SetStore(std::make_unique<Engine::MemorySettingsStore>());
    }

    /// A model with `heads` head items and nine hands of light; head states are set before it is built.
    void BuildDressed(int heads, std::vector<std::string> level = {"light"}) {
        WorldOptions options{.defaultElements = std::move(level)};
        json headItems = json::array(), hands = json::array(), handRefs = json::array();
        for (int i = 0; i < heads; ++i)
            headItems.push_back({{"name", "Head " + std::to_string(i)}});
        // The count comes from the component itself, so the model has a hand for each one it can
        // grow.
        for (int i = 0; i < Core::Player::Animation::AddingRadioactiveHands::HandsCount; ++i) {
            const std::string id = "hand" + std::to_string(i);
            // Hands start at scale zero, which is what GrownHands takes as not grown. The id lets
            // the component's list refer to the hand.
            hands.push_back(
                {{"name", "Hand " + std::to_string(i)}, {"id", id}, {"transform", {{"localScale", {0, 0, 0}}}}});
            // References are added in child order, so index i in the component's list is also
            // child i under Hands.
            handRefs.push_back({{"ref", id}});
        }
        options.model.children.push_back({{"name", "Heads"},
                                          {"components", {{{"type", "Core::Player::Animation::HeadsController"}}}},
                                          {"children", headItems}});
        options.model.children.push_back({{"name", "Hands"},
                                          {"components",
                                           {{{"type", "Core::Player::Animation::AddingRadioactiveHands"},
                                             {"fields", {{"_hands", handRefs}, {"_timeAddingHand", 0.25}}}}}},
                                          {"children", hands}});
        Build(options);
    }
    // Gives the indices in ascending order. It reads each head's own active flag, so an inactive
    // parent would not change the result.
    std::vector<int> ShownHeads() const {
        std::vector<int> shown;
        // The path depends on the names given in BuildDressed; renaming the container there means
        // changing it here.
        Engine::Transform* heads = root->GetTransform()->Find("Player/Model/Heads");
        for (int i = 0; i < heads->ChildCount(); ++i)
            if (heads->GetChild(i)->GetSceneObject()->ActiveSelf())
                shown.push_back(i);
        return shown;
    }
    // A hand counts as grown once its x scale is above zero, and it must then have reached full
    // size. A hand caught half way fails the check by its index yet is still listed, because the
    // expectation doesn't stop the loop.
    std::vector<int> GrownHands() const {
        std::vector<int> grown;
        Engine::Transform* hands = root->GetTransform()->Find("Player/Model/Hands");
        for (int i = 0; i < hands->ChildCount(); ++i) {
            const Engine::Vector3 s = hands->GetChild(i)->LocalScale();
            if (s.x > 0.0f) {
                EXPECT_EQ(s, Engine::Vector3::One()) << "hand " << i;
                grown.push_back(i);
            }
        }
        return grown;
    }
};

class Heads : public Dressing, public testing::WithParamInterface<HeadCase> {};

// The saved states are written first and the model is built after them, so the controller finds
// them when it starts. With 6 and 2 active the lower index wins, whatever the order of saving.
// With 5 active and three heads nothing is shown: there is no fall back to the first head.
TEST_P(Heads, ShowTheFirstActiveHeadOrTheFirstHead) {
    const HeadCase& c = GetParam();
    Data::UnactiveAllItems(ItemClass::Heads); // a fresh install wears head 0
    for (int index : c.active)
        Data::SaveItemState(ItemClass::Heads, index, ItemState::Active);
    BuildDressed(c.children);
    Step(); // the controller starts
    // A shown value of -1 becomes an empty list, while 4 becomes a list holding only 4, so a
    // second visible head would fail too.
    EXPECT_EQ(ShownHeads(), c.shown < 0 ? std::vector<int>{} : std::vector<int>{c.shown});
    if (c.error) {
        EXPECT_TRUE(log.Contains(c.error));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Heads,
                         testing::Values(HeadCase{"none active shows the first", 9, {}, 0, nullptr},
                                         HeadCase{"the active one", 9, {4}, 4, nullptr},
                                         HeadCase{"the lower of two active", 9, {6, 2}, 2, nullptr},
                                         HeadCase{"the last index", 9, {8}, 8, nullptr},
                                         HeadCase{"too few children show none", 3, {5}, -1, "Index out of range"}),
                         TestSupport::CaseName<HeadCase>);

TEST_F(Dressing, ANegativeHeadIndexHidesEveryHeadAndIsLogged) {
    BuildDressed(9);
    // The controller starts before the call, so its own choice of head can't come later and undo
    // the hiding.
    Step();
    root->GetComponentInChildren<Core::Player::Animation::HeadsController>()->PutOnHead(-1);
    EXPECT_TRUE(ShownHeads().empty());
    EXPECT_TRUE(log.Contains("Index must be more than -1"));
}

// An accepted count maps to hand (count - 3) / 2: 3 gives hand 0, 7 gives hand 2 and 19 gives hand
// 8, the last of the nine.
TEST_F(Dressing, OnlyTheOddCountsFromThreeToNineteenGrowAHand) {
    BuildDressed(1);
    auto* hands = root->GetComponentInChildren<Core::Player::Animation::AddingRadioactiveHands>();
    // These cover both ways to be refused: 2, 4 and 20 are even, while 1, 21 and -3 are odd but
    // out of range. By the same formula 21 would be hand 9, one past the end.
    for (int count : {0, 1, 2, 4, 20, 21, -3})
        hands->ShowHand(count);
    // The wait matters for the empty result: without it, a hand that had only begun to grow could
    // be missed.
    Step(30);
    EXPECT_TRUE(GrownHands().empty());
    for (int count : {3, 7, 19})
        hands->ShowHand(count);
    Step(30);
    EXPECT_EQ(GrownHands(), (std::vector<int>{0, 2, 8}));
}

// Uses the collision world instead of the dressed model, because the count is raised by the
// collider on contact.
class LightPicks : public CollisionTest::PlayerCollisions {};

// Fire is the level's right element; every pick of light, right or not, raises the event with the count so far.
TEST_F(LightPicks, EachPickOfLightRaisesPickUpLightWithTheCountSoFar) {
    // No extra track objects are needed, and play is not launched here: the elements are brought
    // to the creature, not the creature to them.
    BuildWith(json::array());
    std::vector<int> counts;
    collider->PickUpLight += [&](int count) { counts.push_back(count); };
    // Each element is made where the creature stands.
    auto pick = [&](const std::string& stem) {
        // The object has only what a pick needs: a trigger box and a pickable element whose asset
        // is chosen by the stem. It has no transform of its own in the description.
        Engine::SceneObject* object =
            Instantiate({{"objects",
                          {{{"name", stem},
                            {"components",
                             {{{"type", "Engine::BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                              {{"type", "Core::TrackObjects::PickableElement"},
                               {"fields", {{"_element", {{"asset", EvolutionTest::ElementPath(stem)}}}}}}}}}}}},
                        stem + ".template.json");
        // A failed assertion leaves only this lambda, so the loop goes on to the next element.
        ASSERT_NE(object, nullptr);
        Step(3); // the creature's trigger meets the element in the next fixed step
    };
    // Three of the five are light, so the event comes with 1, 2 and 3. Stone and fire between them
    // neither raise it nor reset the count.
    for (const char* stem : {"light", "stone", "light", "fire", "light"})
        pick(stem);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(collider->PickUpLightCount(), 3);
}

TEST_F(Dressing, PlayStartsTheRunAnimation) {
    BuildDressed(1);
    auto* animator = root->GetComponentInChildren<Engine::Animator>();
    // The animator settles in its first state before the launch, so the unset flag shows that it
    // is LaunchPlay that sets it.
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Start"));
    LaunchPlay();
    EXPECT_TRUE(animator->GetBool("Start")) << "the trigger the run state's transition waits for";
}

} // namespace
} // namespace AnimationTest
