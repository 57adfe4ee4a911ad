// Every pick through the evolution: the window of right picks, the progress, the events, the bar, the health and
// damage that follow, and the shares handed to each right element's transformations.
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elements/animation_transformation_type.h"
#include "elements/basic_transformation_type.h"
#include "elements/mesh_transformation_type.h"
#include "elements/texture_transformation_type.h"
#include "elements/vfx_transformation_type.h"
#include "player/evolution/evolution_world.h"
#include "player/evolution/transformation_buffer.h"

namespace EvolutionTest {
namespace {

namespace Transformation = Core::Player::Transformation;

// One row: the picks made in order and what they must leave behind. Progress is the number of
// entries in the window divided by five, while the event counts cover every pick, including those
// that leave the window as it was.
struct PickCase {
    // Also becomes the test's name, so it must stay unique after its spaces and punctuation have
    // turned into underscores.
    const char* what;
    std::vector<std::string> picks;
    float progress;
    int rightEvents;
    int wrongEvents;
    int health;
    int damage;
};

// The world already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class PlayerEvolutionPicksTest : public EvolutionWorld, public testing::WithParamInterface<PickCase> {};

// Level 1 counts fire as right; water is right in level 2 and wrong here. The base values are the upgrade table's
// first entry: health 100, damage 10.
TEST_P(PlayerEvolutionPicksTest, MoveTheProgressByWholeEntriesAndTheCharacteristicsByItsWholeFactor) {
    const PickCase& c = GetParam();
    Build();
    // Play starts after Build, whose closing step lets the characteristics subscribe to it, and
    // before the picks, so that each pick reaches health and damage.
    LaunchPlay();
    Pick(c.picks);
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), c.progress);
    EXPECT_FLOAT_EQ(evolution->Multiplier(), c.progress + 1.0f);
    EXPECT_EQ(rightEvents, c.rightEvents);
    EXPECT_EQ(wrongEvents, c.wrongEvents);
    EXPECT_EQ(characteristics->HealthValue(), c.health);
    EXPECT_EQ(characteristics->DamageValue(), c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerEvolutionPicksTest,
    testing::Values(
        PickCase{"one right pick", {"fire"}, 0.2f, 1, 0, 100, 10},
        PickCase{"two", {"fire", "fire"}, 0.4f, 2, 0, 200, 20},
        PickCase{"three", {"fire", "fire", "fire"}, 0.6f, 3, 0, 200, 20},
        PickCase{"four", {"fire", "fire", "fire", "fire"}, 0.8f, 4, 0, 300, 30},
        PickCase{"five fill the window", {"fire", "fire", "fire", "fire", "fire"}, 1.0f, 5, 0, 400, 40},
        PickCase{"a sixth keeps it full", {"fire", "fire", "fire", "fire", "fire", "fire"}, 1.0f, 6, 0, 400, 40},
        PickCase{"a wrong pick on an empty window", {"water"}, 0.0f, 0, 1, 100, 10},
        PickCase{"a wrong pick takes one entry", {"fire", "fire", "fire", "water"}, 0.4f, 3, 1, 200, 20},
        PickCase{"down from 0.4 to 0.2 halves again", {"fire", "fire", "water"}, 0.2f, 2, 1, 100, 10},
        PickCase{"each wrong pick takes exactly one",
                 {"fire", "fire", "fire", "fire", "fire", "light", "stone"},
                 0.6f,
                 5,
                 2,
                 200,
                 20},
        // A damaging object of damage 3 is three wrong picks: three events, up to three entries.
        PickCase{"damage 3 on a full window",
                 {"fire", "fire", "fire", "fire", "fire", "ice", "ice", "ice"},
                 0.4f,
                 5,
                 3,
                 200,
                 20},
        PickCase{"damage 3 on a two-entry window", {"fire", "fire", "ice", "ice", "ice"}, 0.0f, 2, 3, 100, 10},
        PickCase{
            "wrong picks leave the right ones after them", {"water", "fire", "water", "fire"}, 0.2f, 2, 2, 100, 10}),
    [](const testing::TestParamInfo<PickCase>& info) {
        std::string name = info.param.what;
        // GoogleTest does not accept spaces or punctuation in a parameter's name. The cast matters
        // because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

using PlayerEvolutionTest = EvolutionWorld;

TEST_F(PlayerEvolutionTest, AnElementRightInAnotherLevelIsWrongHereAndANullPickIsWrongToo) {
    // Play is not launched here: the window, the progress and the events work without it, and only
    // the characteristics wait for that state.
    Build({.defaultElements = {"water", "ice"}});
    Pick({"water", "ice"});
    EXPECT_EQ(rightEvents, 2);
    Pick({"fire"});
    // The two right picks gave 0.4. The fire takes one entry and the null pick the other, which is
    // why the progress ends at 0.
    evolution->TryToFitElement(nullptr);
    EXPECT_EQ(wrongEvents, 2);
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 0.0f);
}

// Listeners may read the progress inside either event, so the order is part of the contract: a
// right pick reports the new value, a wrong one the value before the loss.
TEST_F(PlayerEvolutionTest, TheWrongEventComesBeforeTheEntryLeavesAndTheRightOneAfterItCounts) {
    Build();
    std::vector<float> seen;
    evolution->PickedDefaultElement += [&] { seen.push_back(evolution->evolutionProgress()); };
    evolution->PickedWrongElement += [&] { seen.push_back(evolution->evolutionProgress()); };
    Pick({"fire", "fire", "water"});
    // The third value is 0.4 and not 0.2 because the water's entry is still in the window when its
    // event is raised. The vectors are compared exactly, without the tolerance of EXPECT_FLOAT_EQ.
    EXPECT_EQ(seen, (std::vector<float>{0.2f, 0.4f, 0.4f}));
}

TEST_F(PlayerEvolutionTest, TheModifiersAreReappliedOnEveryPickFromTheBaseValues) {
    // Only health gets the flat factor; damage keeps its largest factor of 4, so the same picks
    // show one characteristic held and the other raised.
    Build({.healthMaxFactor = 1.0f});
    LaunchPlay();
    Pick({"fire", "fire", "fire", "fire", "fire"});
    // A modifier whose largest factor is 1 never changes its characteristic.
    EXPECT_EQ(characteristics->HealthValue(), 100);
    EXPECT_EQ(characteristics->DamageValue(), 40);
    // A wrong pick on an empty window applies 0 again: the base values come back from a boosted one.
    characteristics->ModifyDamage(3.0f);
    // The first five waters empty the full window and the sixth lands on an empty one. Damage
    // returns to exactly 10, so neither the earlier factors nor the direct boost pile up in the
    // base value.
    Pick({"water", "water", "water", "water", "water", "water"});
    EXPECT_EQ(characteristics->DamageValue(), 10);
}

TEST_F(PlayerEvolutionTest, TheBarEasesToEachProgressOverItsFillTime) {
    Build();
    Pick({"fire", "fire"});
    // The bar's fill time is 0.3 s, or 18 frames at 60 a second. After 9 of them the fill must lie
    // strictly between its start and 0.4, which rules out a jump.
    Step(9, 1.0f / 60.0f); // half the fill time
    EXPECT_GT(fill->GetFillAmount(), 0.0f);
    EXPECT_LT(fill->GetFillAmount(), 0.4f);
    // 30 more frames are well past the 18 needed, so the ease has ended and the exact target can
    // be expected.
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.4f);
    Pick({"water"});
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.2f);
}

TEST_F(PlayerEvolutionTest, TheBarClampsWhatItIsGiven) {
    Build();
    // The image sits on the child called Fill and the progress bar component on its parent, so the
    // search climbs one level.
    auto* bar = fill->GetSceneObject()
                    ->GetTransform()
                    ->Parent()
                    ->GetSceneObject()
                    ->GetComponent<Evolution::EvolutionProgressBar>();
    ASSERT_NE(bar, nullptr);
    bar->SetFillAmount(1.5f);
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 1.0f);
    // Starting from a full bar, the fill has to travel down to reach 0, so the result cannot be a
    // leftover of the initial empty state.
    bar->SetFillAmount(-2.0f);
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.0f);
}

TEST_F(PlayerEvolutionTest, WithOneRightElementItsShareIsTheProgress) {
    Build({.defaultElements = {"light"}});
    Pick({"light", "light", "fire", "light"});
    // The values live on the element's own transformation types, so this relies on Element
    // returning the same loaded object that the level refers to.
    for (const auto& type : Element("light")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), evolution->evolutionProgress());
    // The window goes 1, 2, 1, 2 entries. The fixed number keeps the loop above from passing
    // merely because both sides are 0.
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 0.4f);
}

TEST_F(PlayerEvolutionTest, WithThreeRightElementsEachGetsItsOwnShare) {
    Build({.defaultElements = {"light", "stone", "leaf"}});
    // The window holds five, so it ends as stone, stone, leaf, leaf, leaf: shares of 0/5, 2/5 and
    // 3/5.
    Pick({"light", "stone", "stone", "leaf", "leaf", "leaf"});
    // The sixth pick pushed the light out: the shares shift to the latest picks.
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 1.0f);
    for (const auto& type : Element("light")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), 0.0f);
    for (const auto& type : Element("stone")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), 0.4f);
    for (const auto& type : Element("leaf")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), 0.6f);
    // A wrong pick takes the oldest entry, whichever element it was: here a stone.
    Pick({"water"});
    // Four entries remain, one stone and three leaves. Shares are still divided by the window's
    // size of five, not by the entries left, so leaf keeps 0.6 instead of rising to 0.75.
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 0.8f);
    for (const auto& type : Element("stone")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), 0.2f);
    for (const auto& type : Element("leaf")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), 0.6f);
}

// One row for a level with two right elements. The two shares add up to the progress; the first
// element's texture value is separate and may exceed its share.
struct TwoElementCase {
    std::vector<std::string> picks;
    float first;        // the first element's own share
    float second;       // the second element's share
    float firstTexture; // what the first element's skin blend receives
};

class TwoElementsTest : public EvolutionWorld, public testing::WithParamInterface<TwoElementCase> {};

// Level 2's water (skin and animation) and ice (skin, effects and animation); the curve reaches 1 at a total of 0.5.
TEST_P(TwoElementsTest, TheFirstElementsSkinFollowsTheCurveOverTheTotalButStaysOffWithoutAnEntry) {
    const TwoElementCase& c = GetParam();
    Build({.defaultElements = {"water", "ice"}});
    Pick(c.picks);
    // Checks the row itself as well: its two shares have to add up to the total that the curve is
    // read at.
    EXPECT_FLOAT_EQ(c.first + c.second, evolution->evolutionProgress());
    for (const auto& type : Element("water")->TransformationTypes()) {
        // Only the first element's texture type is driven by the curve; its other types get the
        // plain share, so the cast picks which expectation applies.
        const bool texture = dynamic_cast<Transformation::TextureTransformationType*>(type.get()) != nullptr;
        EXPECT_FLOAT_EQ(type->Value(), texture ? c.firstTexture : c.first) << (texture ? "texture" : "other");
    }
    // The second element has a texture type too, yet it gets the plain share like the rest.
    for (const auto& type : Element("ice")->TransformationTypes())
        EXPECT_FLOAT_EQ(type->Value(), c.second);
}

// The texture value moves from the share towards 1 by the curve's height at the total. A single
// water has share 0.2 and total 0.2, where the curve gives 0.4, so 0.2 + 0.8 × 0.4 = 0.52. With
// one water and two ices the total is 0.6, the curve is already at 1 and so is the texture. Five
// ices also reach 1 on the curve, but without a water entry the texture stays 0.
INSTANTIATE_TEST_SUITE_P(Table, TwoElementsTest,
                         testing::Values(TwoElementCase{{"ice", "ice", "ice", "ice", "ice"}, 0.0f, 1.0f, 0.0f},
                                         TwoElementCase{{"water", "ice", "ice"}, 0.2f, 0.4f, 1.0f},
                                         TwoElementCase{{"water"}, 0.2f, 0.0f, 0.2f + 0.8f * 0.4f},
                                         TwoElementCase{
                                             {"water", "water", "water", "water", "water", "ice"}, 0.8f, 0.2f, 1.0f},
                                         TwoElementCase{{"water", "fire"}, 0.0f, 0.0f, 0.0f}));

TEST_F(PlayerEvolutionTest, PicksBeforeTheModelConnectedAreIgnoredWithAWarning) {
    Build();
    // Added after the world was built and without a model of its own, so nothing has started this
    // evolution.
    auto* fresh = Engine::SceneObject::Create("Other")->AddComponent<Evolution::PlayerEvolution>();
    fresh->TryToFitElement(Element("fire"));
    EXPECT_FLOAT_EQ(fresh->evolutionProgress(), 0.0f);
    // The whole log is printed to one string and searched for a phrase, so the check does not
    // depend on the message's position but does depend on this wording.
    EXPECT_NE(testing::PrintToString(log.Messages()).find("before the evolution started"), std::string::npos);
}

TEST_F(PlayerEvolutionTest, ConnectingAModelEmptiesTheWindowButKeepsTheProgress) {
    Build();
    Pick({"fire", "fire", "fire"});
    // Called again by hand, as happens when a model connects. Only the window is renewed; the
    // progress is left until a pick works it out anew.
    evolution->ApplyTransformations();
    EXPECT_EQ(evolution->Buffer()->Count(), 0);
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 0.6f);
    // The new progress counts the fresh window alone: one entry gives 0.2, not the old 0.6 plus
    // one.
    Pick({"fire"});
    EXPECT_FLOAT_EQ(evolution->evolutionProgress(), 0.2f);
}

TEST_F(PlayerEvolutionTest, AnElementBuildsOneKindPerFlagInTheOrderTextureEffectsMeshAnimation) {
    struct Case {
        const char* stem;
        std::vector<std::string> kinds;
    };
    // Several rows lack a kind in the middle or at the front, such as water without effects and
    // mesh or leaf without texture, so the order is also checked across gaps.
    const std::vector<Case> cases{{"fire", {"texture", "vfx", "mesh", "animation"}},
                                  {"water", {"texture", "animation"}},
                                  {"light", {"texture", "vfx", "mesh"}},
                                  {"stone", {"texture", "mesh"}},
                                  {"ice", {"texture", "vfx", "mesh", "animation"}},
                                  {"leaf", {"vfx", "mesh", "animation"}}};
    for (const Case& c : cases) {
        // Adds the stem to failure messages, as all the elements share one test. A failed ASSERT
        // below ends the whole test, not just this element's turn.
        SCOPED_TRACE(c.stem);
        auto* element = Engine::Resources::Load<Evolution::BasicElement>(ElementPath(c.stem));
        ASSERT_NE(element, nullptr);
        element->Initialize();
        element->Initialize(); // a second run replaces the list, it does not add to it
        std::vector<std::string> kinds;
        for (const auto& type : element->TransformationTypes()) {
            // Each type must point back to the element that built it, also after the second run
            // has replaced the list.
            EXPECT_EQ(type->InheritedElementData(), element);
            if (dynamic_cast<Transformation::TextureTransformationType*>(type.get()))
                kinds.push_back("texture");
            else if (dynamic_cast<Transformation::VFXTransformationType*>(type.get()))
                kinds.push_back("vfx");
            else if (dynamic_cast<Transformation::MeshTransformationType*>(type.get()))
                kinds.push_back("mesh");
            else if (dynamic_cast<Transformation::AnimationTransformationType*>(type.get()))
                kinds.push_back("animation");
        }
        // Comparing whole lists checks kinds, order and number together. If the second Initialize
        // had added to the list, stone would show four kinds instead of two.
        EXPECT_EQ(kinds, c.kinds);
    }
}

} // namespace
} // namespace EvolutionTest
