// Animator parameters, triggers consumed by transitions, exit times and the blend value; clips posing the parts
// below the animator, blended by the state's float.
#include <gtest/gtest.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

class AnimatorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = Object::New<AnimatorController>();
        controller->parameters = {{"Start", AnimatorParameterType::Trigger},
                                  {"Jump", AnimatorParameterType::Trigger},
                                  {"Blend", AnimatorParameterType::Float, 0.5f},
                                  {"Hits", AnimatorParameterType::Int}};
        controller->states = {{"Idle", 1.0f}, {"Run", 0.5f, 1.0f, true, "Blend"}, {"Jump", 1.0f, 1.0f, false}};
        controller->defaultState = "Idle";
        controller->transitions = {
            {"Idle", "Run", {{"Start"}}},
            {"Run", "Jump", {{"Jump"}}},
            {"Jump", "Run", {}, true, 1.0f},
            {"", "Idle", {{"Hits", AnimatorConditionMode::Greater, 2}}},
        };
        animator = SceneObject::Create("Model")->AddComponent<Animator>();
        animator->SetController(controller);
    }

    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatFires) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetTrigger("Jump"); // not tested from Idle: stays set
    animator->SetTrigger(Animator::StringToHash("Start"));
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_FALSE(animator->GetBool("Start"));
    EXPECT_TRUE(animator->GetBool("Jump"));
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump"));

    animator->SetTrigger("Start");
    animator->ResetTrigger("Start");
    EXPECT_FALSE(animator->GetBool("Start"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStateToPlayThrough) {
    animator->SetTrigger("Start");
    animator->SetTrigger("Jump");
    Step(2, 0.1f);
    ASSERT_TRUE(animator->IsInState("Jump"));
    Step(8, 0.1f);
    EXPECT_TRUE(animator->IsInState("Jump"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.8f, 1e-4f);
    Step(3, 0.1f);
    EXPECT_TRUE(animator->IsInState("Run"));
}

TEST_F(AnimatorTest, FloatDrivesTheBlendAndIntConditionsFromAnyState) {
    animator->SetTrigger("Start");
    Step();
    EXPECT_FLOAT_EQ(animator->BlendValue(), 0.5f);
    animator->SetFloat("Blend", 0.8f);
    EXPECT_FLOAT_EQ(animator->BlendValue(), 0.8f);
    EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Blend")), 0.8f);

    animator->SetInteger("Hits", 3);
    Step();
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnAnyStateTransitionIntoThePlayingStateTakesItsTriggerWithoutRestartingIt) {
    controller->parameters.push_back({"Die", AnimatorParameterType::Trigger});
    controller->states.push_back({"Dead", 1.0f, 1.0f, false});
    controller->transitions.insert(controller->transitions.begin(),
                                   {{"Dead", "Run", {{"Start"}}}, {"", "Dead", {{"Die"}}}});
    animator->SetController(controller);
    animator->SetTrigger("Die");
    Step(1, 0.1f);
    ASSERT_TRUE(animator->IsInState("Dead"));
    Step(3, 0.1f);
    animator->SetTrigger("Die");
    Step(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Dead"));
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-4f) << "not started again";
    EXPECT_FALSE(animator->GetBool("Die"));
    animator->SetTrigger("Start");
    Step(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("Run")) << "no second death left over";
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredAndDisablingFreezes) {
    animator->SetFloat("Nope", 1.0f);
    animator->SetTrigger("Nope");
    animator->SetInteger("Blend", 4); // wrong type
    EXPECT_FLOAT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.5f);

    Step(3, 0.1f);
    float frozenAt = animator->NormalizedTime();
    animator->SetEnabled(false);
    animator->SetTrigger("Start");
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), frozenAt);
    EXPECT_TRUE(animator->IsInState("Idle"));

    Time::SetTimeScale(0.5f);
    animator->SetEnabled(true);
    Step(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("Run"));
    Step(1, 0.1f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-4f); // 0.05 s of a 0.5 s state
}

/// A model with a leg below a hip; a 1 s looping run state blended by "Blend" over three clips that swing the leg
/// forward by 0, 10 and 20 degrees at mid-pass, and a stand state without clips.
class ClipTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        model = SceneObject::Create("Model");
        hip = SceneObject::Create("Hip");
        hip->GetTransform()->SetParent(model->GetTransform(), false);
        leg = SceneObject::Create("Leg");
        leg->GetTransform()->SetParent(hip->GetTransform(), false);
        leg->GetTransform()->SetLocalPosition(Vector3(0.5f, 1.0f, 0.0f));
        leg->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));

        controller = Object::New<AnimatorController>();
        controller->parameters = {{"Blend", AnimatorParameterType::Float, 0.5f},
                                  {"Stop", AnimatorParameterType::Trigger}};
        AnimatorState run{"Run", 1.0f, 1.0f, true, "Blend"};
        // Listed out of order: the thresholds sort them.
        for (float swing : {20.0f, 0.0f, 10.0f})
            run.motions.push_back({Swing(swing), swing / 20.0f});
        controller->states = {run, {"Stand", 1.0f}};
        controller->transitions = {{"Run", "Stand", {{"Stop"}}}};
        animator = model->AddComponent<Animator>();
        animator->SetController(controller);
    }

    /// Swings "Hip/Leg" about x by `degrees` at the middle of the pass and back; the 10-degree clip also lifts it by
    /// 0.2 at mid-pass, squashes it to half height and moves a part no model has.
    AnimationClip* Swing(float degrees) {
        AnimationClip* clip = Object::New<AnimationClip>();
        clip->length = 0.5f;
        AnimationClipCurve turn{"Hip/Leg", AnimatedProperty::LocalEulerAngles};
        turn.x = AnimationCurve({{0.0f, 0.0f}, {0.25f, degrees}, {0.5f, 0.0f}});
        clip->curves.push_back(turn);
        if (degrees == 10.0f) {
            AnimationClipCurve lift{"Hip/Leg", AnimatedProperty::LocalPosition};
            lift.y = AnimationCurve({{0.0f, 0.0f}, {0.25f, 0.2f}, {0.5f, 0.0f}});
            AnimationClipCurve squash{"Hip/Leg", AnimatedProperty::LocalScale};
            squash.y = AnimationCurve({{0.0f, 0.5f}});
            clip->curves.push_back(lift);
            clip->curves.push_back(squash);
            clip->curves.push_back({"Hip/Tail", AnimatedProperty::LocalPosition, AnimationCurve({{0.0f, 5.0f}})});
        }
        return clip;
    }

    /// The leg's swing about x on top of its rest rotation, in degrees.
    float Swung() const {
        const Quaternion rest = Quaternion::Euler(0, 90, 0);
        return Mathf::DeltaAngle(0.0f,
                                 (Quaternion::Inverse(rest) * leg->GetTransform()->LocalRotation()).EulerAngles().x);
    }

    SceneObject* model = nullptr;
    SceneObject* hip = nullptr;
    SceneObject* leg = nullptr;
    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ClipTest, TheBlendValueMixesTheTwoClipsAroundItAndTheEndsPlayAlone) {
    struct Case {
        float blend, swing, lift, height;
    };
    // Half of the 10-degree clip's lift and squash go with it.
    const Case cases[] = {{-1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f},    {0.25f, 5.0f, 0.1f, 0.75f},
                          {0.5f, 10.0f, 0.2f, 0.5f}, {0.75f, 15.0f, 0.1f, 0.75f}, {1.0f, 20.0f, 0.0f, 1.0f},
                          {3.0f, 20.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        animator->SetFloat("Blend", c.blend);
        animator->Tick(0.5f - animator->NormalizedTime()); // to the middle of the pass
        EXPECT_NEAR(Swung(), c.swing, 1e-3f) << c.blend;
        EXPECT_NEAR(leg->GetTransform()->LocalPosition().y, 1.0f + c.lift, 1e-5f) << c.blend;
        EXPECT_NEAR(leg->GetTransform()->LocalPosition().x, 0.5f, 1e-6f) << "offsets keep the rest pose";
        EXPECT_NEAR(leg->GetTransform()->LocalScale().y, c.height, 1e-5f) << c.blend;
    }
}

TEST_F(ClipTest, TheStateLoopsItsClipsAndLeavingItPutsThePartsBackAtRest) {
    animator->SetFloat("Blend", 1.0f);
    Step(1, 0.25f); // a quarter of the way into the pass: a quarter of the clip's half-second keys
    const float quarter = Swung();
    EXPECT_NEAR(quarter, 10.0f, 2.0f);
    Step(4, 0.25f);
    EXPECT_NEAR(Swung(), quarter, 1e-3f) << "the second pass starts the clip again";

    // Stepped frames move the parts too; leaving the state takes every moved property back.
    animator->SetTrigger("Stop");
    Step();
    ASSERT_TRUE(animator->IsInState("Stand"));
    EXPECT_NEAR(Swung(), 0.0f, 1e-4f);
    EXPECT_EQ(leg->GetTransform()->LocalPosition(), Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(leg->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_EQ(hip->GetTransform()->LocalPosition(), Vector3::Zero()) << "only the parts the clips name move";
}

} // namespace
