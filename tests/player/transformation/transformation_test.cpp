// The creature's look through real picks: the blend degrees of the element texture slots, the growing body parts,
// the effect groups of the leading element and the bonus run with its speed.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elements/animation_transformation_controller.h"
#include "elements/vfx_transformation_unit.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "player/evolution/evolution_world.h"
#include "player/motion/straight_mover.h"
#include "support/case_name.h"

namespace TransformationTest {
namespace {

using EvolutionTest::ElementPath;
using EvolutionTest::WorldOptions;
using nlohmann::json;
namespace Transformation = Core::Player::Transformation;

// Tests count time in these frames: a change of 0.8 s spans 48 of them, and the expected degrees
// below are fractions of that count.
constexpr float Frame = 1.0f / 60.0f;

using TestSupport::CaseName;

/// A body part of `stem` with the authored scale `scale` that grows linearly with the share over `time` seconds.
json Part(const std::string& name, Engine::Vector3 scale, float time = 0.5f) {
    // The two curve keys run from (0, 0) to (1, 1) with tangents of 1, so the curve returns the
    // share itself and the expected scales can be read off as plain shares. The component id is
    // the part name plus "Group", which AddMeshElement refers to, so part names must differ within
    // one world.
    return {{"name", name},
            {"transform", {{"localScale", {scale.x, scale.y, scale.z}}}},
            {"components",
             {{{"type", "Core::Player::Transformation::MeshTransformationGroup"},
               {"id", name + "Group"},
               {"fields", {{"Curve", {{"keys", {{0, 0, 1, 1}, {1, 1, 1, 1}}}}}, {"_timeToChange", time}}}}}}};
}

// Adds an inactive holder for the element's parts and registers it with the model by id. Because
// the holder starts switched off, a part that is active in the hierarchy later shows that the look
// code switched its element on.
void AddMeshElement(WorldOptions& options, const std::string& stem, const std::vector<std::string>& parts) {
    // Starting from explicit arrays keeps an empty list as [] in the description; a default json
    // value would stay null.
    json groups = json::array(), children = json::array();
    for (const std::string& part : parts) {
        // The authored y of 2 differs from 1 on purpose for the reading side: GrowingParts divides
        // y by 2 to get back the growth factor.
        children.push_back(Part(part, {1.0f, 2.0f, 1.0f}));
        groups.push_back({{"ref", part + "Group"}});
    }
    options.model.children.push_back(
        {{"name", stem + " parts"},
         {"active", false},
         {"components",
          {{{"type", "Core::Player::Transformation::MeshTransformationElement"},
            {"id", stem + "Mesh"},
            {"fields", {{"_elementData", {{"asset", ElementPath(stem)}}}, {"_groups", groups}}}}}},
         {"children", children}});
    options.model.meshElements.push_back({{"ref", stem + "Mesh"}});
}

// Takes pairs of unit name and inclusion degree. The name serves as object name, component id and
// reference alike, so it must be unique in the world, and it is also the text that LeadingEffects
// collects and compares.
void AddEffects(WorldOptions& options, const std::string& stem,
                const std::vector<std::pair<std::string, float>>& units) {
    json effects = json::array(), children = json::array();
    for (const auto& [name, degree] : units) {
        children.push_back({{"name", name},
                            {"components",
                             {{{"type", "Core::Player::Transformation::VFXTransformationUnit"},
                               {"id", name},
                               {"fields", {{"_inclusionDegree", degree}}}}}}});
        effects.push_back({{"ref", name}});
    }
    options.model.children.push_back(
        {{"name", stem + " effects"},
         {"active", false},
         {"components",
          {{{"type", "Core::Player::Transformation::VFXTransformationGroup"},
            {"id", stem + "Vfx"},
            {"fields", {{"_attachedElement", {{"asset", ElementPath(stem)}}}, {"_effects", effects}}}}}},
         {"children", children}});
    options.model.vfxGroups.push_back({{"ref", stem + "Vfx"}});
}

// Adds readers for the built creature to the evolution world. They look objects up again on each
// call and keep no pointers, so a test may reset the runtime, build a second world and go on using
// them.
class CreatureLook : public EvolutionTest::EvolutionWorld {
protected:
    // The path is relative to the model and must exist: the expectation records a failure with the
    // path but does not stop the test, and callers use the result at once.
    Engine::Transform* Find(const std::string& path) const {
        Engine::Transform* found = root->GetTransform()->Find("Player/Model/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    /// The body's own copy of its material, where the blends are written.
    Engine::Material* Body() const {
        return Find("Body")->GetSceneObject()->GetComponent<Engine::MeshRenderer>()->GetMaterial(0);
    }
    float Degree(int slot) const { return Body()->GetFloat("_Degree" + std::to_string(slot)); }
    // Adding 0.5 rounds to the nearest frame. Plain truncation would lose a frame whenever the
    // division lands just under a whole number; one second gives 60 steps.
    void Wait(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }
};

// Two picks in one frame queue two changes of 0.8 s each. A change counts as done within 0.03 of its end, so the
// first hands over at 41 frames of 48, and the second runs from the value the first left and also stops short.
TEST_F(CreatureLook, TextureChangesQueueAndEachStartsFromTheValueThePreviousLeftShortOfItsEnd) {
    Build({.defaultElements = {"fire"}});
    Pick({"fire", "fire"});
    // Halfway through the first change, 24 of 48 frames, the degree is half of 0.2.
    Step(24, Frame);
    EXPECT_NEAR(Degree(1), 0.1f, 1e-4f);
    // Frame 41 leaves 0.2 * 7 / 48 = 0.029, just inside the 0.03 limit, while frame 40 would still
    // leave 0.033. The first change therefore ends here at about 0.171.
    Step(17, Frame);
    const float first = 0.2f * 41.0f / 48.0f;
    EXPECT_NEAR(Degree(1), first, 1e-4f);
    // The second change covers the remaining 0.229 in 48 frames of its own. After 42 of them
    // 0.0286 is left, which is inside the limit, so it ends at about 0.371; one frame earlier
    // 0.033 would be left.
    Step(42, Frame);
    const float last = first + (0.4f - first) * 42.0f / 48.0f;
    EXPECT_NEAR(Degree(1), last, 1e-4f);
    EXPECT_GT(last, 0.4f - 0.03f);
    // Sixty more frames exceed the length of a whole change, so a blend still running would show
    // up as a different degree.
    Step(60, Frame);
    EXPECT_NEAR(Degree(1), last, 1e-4f) << "nothing is pending, so the value stays short of 0.4";
    EXPECT_FLOAT_EQ(Degree(2), 0.0f);
}

TEST_F(CreatureLook, EachTextureElementGetsItsSlotInLevelOrderAndAThirdOneNone) {
    Build({.defaultElements = {"water", "ice"}});
    // The four checks alternate between slots and properties, so water in slot 1 and ice in slot 2
    // are both confirmed without comparing the full set for each.
    EXPECT_EQ(Body()->GetTexture("_Texture1"), Element("water")->MainTexture());
    EXPECT_EQ(Body()->GetTexture("_Noise2"), Element("ice")->BlendingTexture());
    EXPECT_FLOAT_EQ(Body()->GetVector("_Speed2").y, Element("ice")->SpeedTexture().y);
    EXPECT_FLOAT_EQ(Body()->GetFloat("_NoisePower1"), Element("water")->NoisePowerTexture());
    Pick({"ice"});
    Wait(1.0f);
    // The tolerance equals the distance at which a change counts as done, since the blend may rest
    // that far below 0.2.
    EXPECT_NEAR(Degree(2), 0.2f, 0.03f);
    EXPECT_FLOAT_EQ(Degree(1), 0.0f) << "water has no entry, so its skin stays off";

    Engine::Runtime::Reset();
    // Fire comes third in the level. Its two picks would give a visible share of 0.4, so both
    // degrees staying at 0 shows that it did not borrow a slot from light or stone.
    Build({.defaultElements = {"light", "stone", "fire"}});
    EXPECT_TRUE(log.Contains("TextureTransformationController: no texture slot is left for Fire"));
    Pick({"fire", "fire"});
    Wait(2.0f);
    EXPECT_FLOAT_EQ(Degree(1), 0.0f);
    EXPECT_FLOAT_EQ(Degree(2), 0.0f);
}

// One row of the growth table. The picks are made together after the world is built, and the two
// factors are what is read once the parts have settled.
struct MeshCase {
    const char* what;
    std::vector<std::string> level;
    std::vector<std::string> picks;
    float stoneScale; // factor of the stone part's authored scale
    float leafScale;
};

class GrowingParts : public CreatureLook, public testing::WithParamInterface<MeshCase> {};

// With a step of 0.2 per pick and the straight curve, three stone picks give a share of 0.6, a y
// of 1.2 and so a factor of 0.6. Two stone picks and a wrong one give 0.4 - 0.2 = 0.2.
TEST_P(GrowingParts, ScaleTheCurrentElementsPartsAlongTheirCurve) {
    const MeshCase& c = GetParam();
    WorldOptions options{.defaultElements = c.level};
    // The three mesh elements are added whatever the level contains, so a row whose level lacks
    // leaf also checks that the wing stays off.
    AddMeshElement(options, "stone", {"Horn"});
    AddMeshElement(options, "leaf", {"Wing"});
    AddMeshElement(options, "light", {"Halo"});
    Build(options);
    Pick(c.picks);
    // One second is twice the 0.5 s that Part sets as the time to change, so the scales are read
    // at rest.
    Wait(1.0f);
    // Returns -1 for a part that is off, a value no growth factor in the table takes, so "hidden"
    // and "shown at zero size" remain distinct. The hierarchy is asked because the switch sits on
    // the parent object.
    auto scaleOf = [&](const std::string& path) {
        Engine::Transform* t = Find(path);
        return t->GetSceneObject()->ActiveInHierarchy() ? t->LocalScale().y / 2.0f : -1.0f;
    };
    EXPECT_NEAR(scaleOf("stone parts/Horn"), c.stoneScale, 1e-4f);
    EXPECT_NEAR(scaleOf("leaf parts/Wing"), c.leafScale, 1e-4f);
}

// -1: the part's element is not in the level, so it stays switched off.
INSTANTIATE_TEST_SUITE_P(
    Table, GrowingParts,
    testing::Values(
        MeshCase{"hidden until the first pick", {"stone"}, {}, 0.0f, -1.0f},
        MeshCase{"three picks grow to the curve at 0.6", {"stone"}, {"stone", "stone", "stone"}, 0.6f, -1.0f},
        MeshCase{"a wrong pick shrinks them", {"stone"}, {"stone", "stone", "fire"}, 0.2f, -1.0f},
        // Both are switched on, but only the element initialized last has its parts resized, by either.
        MeshCase{"two growing elements share one current", {"stone", "leaf"}, {"stone", "stone"}, 0.0f, 0.0f},
        MeshCase{"the later element's own share", {"stone", "leaf"}, {"leaf", "leaf", "leaf"}, 0.0f, 0.6f}),
    CaseName<MeshCase>);

TEST_F(CreatureLook, LightsPartsAreSwitchedOnButNeverGrow) {
    WorldOptions options{.defaultElements = {"light"}};
    AddMeshElement(options, "light", {"Halo"});
    Build(options);
    // Five steps of 0.2 bring the share to 1, where the straight curve would give the full
    // authored scale. A zero scale at that point cannot be mistaken for a small share.
    Pick({"light", "light", "light", "light", "light"});
    Wait(1.0f);
    Engine::Transform* halo = Find("light parts/Halo");
    EXPECT_TRUE(halo->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(halo->LocalScale(), Engine::Vector3::Zero());
}

// One row of the effects table. The shown names form a set because the order in which units are
// found does not matter.
struct EffectsCase {
    const char* what;
    std::vector<std::string> picks;
    std::set<std::string> shown;
};

class LeadingEffects : public CreatureLook, public testing::WithParamInterface<EffectsCase> {};

// Fire and ice are the level's right elements, in that order; water is wrong here.
TEST_P(LeadingEffects, ShowOnlyTheLeadersUnitsUpToItsShare) {
    const EffectsCase& c = GetParam();
    WorldOptions options{.defaultElements = {"fire", "ice"}};
    AddEffects(options, "fire", {{"Embers", 0.2f}, {"Flames", 0.6f}});
    AddEffects(options, "ice", {{"Mist", 0.2f}, {"Sparkle", 0.4f}});
    Build(options);
    Pick(c.picks);
    std::set<std::string> shown;
    std::vector<Transformation::VFXTransformationUnit*> units;
    // Passing true also collects units under switched-off groups. The loop then keeps those active
    // in the hierarchy, so a unit whose group is off counts as hidden whatever its own switch
    // says.
    root->GetComponentsInChildren(units, true);
    for (const auto* unit : units)
        if (unit->GetSceneObject()->ActiveInHierarchy())
            shown.insert(unit->GetSceneObject()->GetName());
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeadingEffects,
    testing::Values(
        EffectsCase{"no pick shows nothing", {}, {}},
        EffectsCase{"the first leader shows its units up to its share", {"fire"}, {"Embers"}},
        EffectsCase{"an equal share does not take the lead", {"fire", "ice"}, {"Embers"}},
        EffectsCase{"a strictly greater share takes it", {"fire", "ice", "ice"}, {"Mist", "Sparkle"}},
        EffectsCase{
            "the old leader falling back changes nothing shown", {"fire", "ice", "ice", "water"}, {"Mist", "Sparkle"}},
        EffectsCase{"the leader falling back loses the units above its share", {"ice", "ice", "water"}, {"Mist"}}),
    CaseName<EffectsCase>);

// One row of the bonus table. In the expected blends 0.5 is the default run, 0 the first bonus run
// and 1 the second; a multiplier of 1 goes with the default.
struct BonusCase {
    const char* what;
    std::string element;
    std::vector<std::string> picks;
    float blend;
    float speedMultiplier;
};

class BonusRun : public CreatureLook, public testing::WithParamInterface<BonusCase> {};

// Ice's bonus is the second run from a share of 0.8 at 1.4 times the speed; leaf's the first from 0.4 at 1.15.
TEST_P(BonusRun, SwitchesAtTheThresholdBothWaysWithTheRunSpeed) {
    const BonusCase& c = GetParam();
    Build({.defaultElements = {c.element}});
    Pick(c.picks);
    Wait(1.0f);
    auto* controller = root->GetComponentInChildren<Transformation::AnimationTransformationController>();
    // The controller's own value and the animator parameter are checked separately, so a blend
    // that moves inside the controller without reaching the animator fails.
    EXPECT_NEAR(controller->CurrentBlend(), c.blend, 1e-4f);
    EXPECT_NEAR(root->GetComponentInChildren<Engine::Animator>()->GetFloat("Blend"), c.blend, 1e-4f);
    EXPECT_NEAR(root->GetComponentInChildren<Core::Player::Motion::StraightMover>()->SpeedMultiplier(),
                c.speedMultiplier, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BonusRun,
    testing::Values(
        BonusCase{"below the threshold the default run", "ice", {"ice", "ice", "ice"}, 0.5f, 1.0f},
        BonusCase{"reaching it plays the bonus", "ice", {"ice", "ice", "ice", "ice"}, 1.0f, 1.4f},
        BonusCase{"falling below restores the default", "ice", {"ice", "ice", "ice", "ice", "fire"}, 0.5f, 1.0f},
        BonusCase{"rising again replays it", "ice", {"ice", "ice", "ice", "ice", "fire", "ice"}, 1.0f, 1.4f},
        BonusCase{"staying above does not replay it", "ice", {"ice", "ice", "ice", "ice", "ice"}, 1.0f, 1.4f},
        BonusCase{"the first run blends to 0", "leaf", {"leaf", "leaf"}, 0.0f, 1.15f}),
    CaseName<BonusCase>);

} // namespace
} // namespace TransformationTest
