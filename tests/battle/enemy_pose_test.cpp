// The boss's model follows its animator: a lunge for each attack, a fall on death.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/animation/animator.h"
#include "support/content_fixture.h"

namespace {

// Builds a boss from inline JSON, drives its animator by triggers and reads the motion off a child
// transform, which the pose component reaches through the ref "pose". The test runs as one
// timeline: each trigger is followed by enough steps to finish its state, because the next phase
// starts from Battle Idle.
class EnemyPose : public TestSupport::ContentTest {};

TEST_F(EnemyPose, AnAttackLungesOutAndBackAndDeathTipsTheBossOver) {
    Engine::SceneObject* boss = Instantiate(nlohmann::json::parse(R"({"objects": [{"name": "Boss Model", "components": [
        {"type": "Engine::Animator", "fields": {"controller": {"asset": "data/animators/boss.asset.json"}}},
        {"type": "Core::Battle::EnemyPose", "fields": {"_pose": {"ref": "pose"}, "_lunge": 2}}],
      "children": [{"name": "Pose", "id": "pose"}]}]})"),
                                            "boss.template.json");
    ASSERT_NE(boss, nullptr);
    auto* animator = boss->GetComponent<Engine::Animator>();
    Engine::Transform* pose = boss->GetTransform()->Children()[0];
    Step();
    animator->SetTrigger("Finish");
    Step(5);
    EXPECT_TRUE(animator->IsInState("Battle Idle"));
    EXPECT_NEAR(pose->LocalPosition().z, 0.0f, 1e-4f);

    animator->SetTrigger("Hit");
    Step(18); // half of the 0.6 s attack
    EXPECT_TRUE(animator->IsInState("Attack"));
    EXPECT_NEAR(pose->LocalPosition().z, 2.0f, 0.1f) << "leaning out at the height of the attack";
    // At 1/60 s a step, 18 + 40 steps make about 0.97 s, well past the 0.6 s attack.
    Step(40);
    EXPECT_TRUE(animator->IsInState("Battle Idle"));
    EXPECT_NEAR(pose->LocalPosition().z, 0.0f, 1e-4f) << "back on its feet";

    animator->SetTrigger("Death");
    Step(70);
    EXPECT_TRUE(animator->IsInState("Death"));
    EXPECT_LT(pose->LocalPosition().y, -1.0f);
    // The angle may be reported as 0 to 360, so a tilt of -80 can read 280; taking 360 off
    // anything above 180 gives back the signed -80.
    EXPECT_LT(pose->LocalEulerAngles().x > 180.0f ? pose->LocalEulerAngles().x - 360.0f : pose->LocalEulerAngles().x,
              -60.0f)
        << "tipped back";
}

} // namespace
