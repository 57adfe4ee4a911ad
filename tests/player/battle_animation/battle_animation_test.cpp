// The creature's animator in the battle: each model that starts hands its animator to the battle, and the shipped
// run controller plays the runs the evolution blends, then the stance and the strikes the battle asks for.
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/final_game.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/mathf.h"
#include "player/battle_animation/player_animation_applier.h"
#include "player/battle_animation/player_animator_sender.h"
#include "support/content_fixture.h"

namespace {

using Core::Battle::FinalGame;
using Core::Player::Animation::PlayerAnimationApplier;
using Core::Player::Animation::PlayerAnimatorSender;
using nlohmann::json;

class BattleAnimation : public TestSupport::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        battle = Engine::SceneObject::Create("Final Game")->AddComponent<FinalGame>();
        player = Engine::SceneObject::Create("Player");
        sender = player->AddComponent<PlayerAnimatorSender>();
        sender->Construct(battle);
    }

    /// A model of the shipped creature's parts that move, with the shipped run controller and the applier, put on
    /// the player as a skin is.
    Engine::Animator* PutOnModel(const std::string& name) {
        json parts = json::array();
        for (const char* part : {"Body", "Head", "Left Leg", "Right Leg", "Tail"})
            parts.push_back({{"name", part}});
        json model{{"name", name},
                   {"components",
                    {{{"type", "Engine::Animator"},
                      {"id", "animator"},
                      {"fields", {{"controller", {{"asset", "animators/player_run.asset.json"}}}}}},
                     {{"type", "Core::Player::Animation::PlayerAnimationApplier"},
                      {"fields", {{"_animator", {{"ref", "animator"}}}}}}}},
                   {"children", parts}};
        Engine::SceneObject* copy = Instantiate({{"objects", {model}}}, name + ".json");
        copy->GetTransform()->SetParent(player->GetTransform(), false);
        copy->GetComponent<PlayerAnimationApplier>()->Construct(sender);
        return copy->GetComponent<Engine::Animator>();
    }

    Engine::Vector3 PartAt(Engine::Animator* animator, const char* part) const {
        return animator->GetTransform()->Find(part)->LocalPosition();
    }

    FinalGame* battle = nullptr;
    Engine::SceneObject* player = nullptr;
    PlayerAnimatorSender* sender = nullptr;
};

TEST_F(BattleAnimation, TheBattleAnimatesTheModelThatStartedLast) {
    Engine::Animator* first = PutOnModel("Model");
    EXPECT_EQ(battle->PlayerAnimator(), nullptr) << "handed over when the model starts";
    Step();
    EXPECT_EQ(battle->PlayerAnimator(), first);

    Engine::Object::Destroy(first->GetSceneObject());
    Engine::Animator* second = PutOnModel("Skin");
    Step();
    EXPECT_EQ(battle->PlayerAnimator(), second);
}

TEST_F(BattleAnimation, TheRunControllerBlendsTwoDistinctRunsThenFollowsTheBattlesTriggers) {
    Engine::Animator* animator = PutOnModel("Model");
    animator->SetTrigger("Start");
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Run");

    // A quarter of a pass in, each end of the blend has its own gait: the everyday run sways the body sideways, the
    // evolved sprint leans it forward; half way they mix.
    struct Case {
        float blend;
        bool leans, sways;
    };
    const Case cases[] = {{0.0f, false, true}, {0.5f, false, true}, {1.0f, true, false}};
    for (const Case& c : cases) {
        animator->SetFloat("Blend", c.blend);
        animator->Tick(0.25f - animator->NormalizedTime());
        const Engine::Vector3 body = PartAt(animator, "Body");
        EXPECT_EQ(body.z > 0.15f, c.leans) << c.blend;
        EXPECT_EQ(std::abs(body.x) > 0.01f, c.sways) << c.blend;
        EXPECT_GT(body.y, 0.0f) << "the body is up between two steps";
        EXPECT_NE(PartAt(animator, "Left Leg").z, PartAt(animator, "Right Leg").z) << "the legs swing in turn";
    }
    const float run = [&] {
        animator->SetFloat("Blend", 0.0f);
        animator->Tick(0.0f);
        return PartAt(animator, "Body").y;
    }();
    animator->SetFloat("Blend", 1.0f);
    animator->Tick(0.0f);
    EXPECT_GT(run, PartAt(animator, "Body").y) << "the sprint bobs less than the run";

    // The battle's own parameter names.
    animator->SetTrigger(FinalGame::FinishHash);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Stance");
    for (const char* strike : {"Strike", "Strike 2", "Strike"}) {
        animator->SetTrigger(FinalGame::HitHash);
        Step();
        EXPECT_EQ(animator->CurrentStateName(), strike) << "a tap during a strike starts the next";
    }
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Stance");
}

TEST_F(BattleAnimation, TheRunControllerJumpsFallsOverOnADeathAndStandsUpToRunOnAfterAContinue) {
    Engine::Animator* animator = PutOnModel("Model");
    Engine::Transform* model = animator->GetTransform();
    animator->SetTrigger("Start");
    Step();
    // The motion controller's names for the jump and its landing.
    animator->SetTrigger("Jump");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_GT(PartAt(animator, "Left Leg").y, 0.2f) << "legs tucked up";
    animator->SetTrigger("Grounded");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");

    animator->SetTrigger("Death");
    Step(60);
    EXPECT_EQ(animator->CurrentStateName(), "Dead");
    EXPECT_GT(std::abs(Engine::Mathf::DeltaAngle(0.0f, model->LocalEulerAngles().z)), 70.0f) << "lying on its side";
    // Every round that hits a fallen creature says "Death" again: it stays down.
    animator->SetTrigger("Death");
    Step();
    EXPECT_GT(std::abs(Engine::Mathf::DeltaAngle(0.0f, model->LocalEulerAngles().z)), 70.0f);

    animator->SetTrigger("Start");
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, model->LocalEulerAngles().z), 0.0f, 1e-3f) << "back on its feet";
}

} // namespace
