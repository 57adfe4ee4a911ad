// Animator parameters, triggers consumed by transitions, exit times and the blend value.
#include <gtest/gtest.h>

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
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

} // namespace
