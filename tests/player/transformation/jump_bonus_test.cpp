// The bonus run and the jump share the run speed: a jump remembers the multiplier it found and puts it back on
// landing, so a bonus that switches on mid-air is undone by the landing.
#include <gtest/gtest.h>

#include "elements/animation_transformation_controller.h"
#include "player/motion/motion_world.h"
#include "player/motion/straight_mover.h"

namespace TransformationTest {
namespace {

using Core::Player::Evolution::CharacterAnimationType;

class JumpAndBonus : public MotionTest::MotionWorld {};

TEST_F(JumpAndBonus, ALandingRestoresTheMultiplierTheJumpFoundOverABonusChangedInTheAir) {
    Build({{{0, 0, 0}, {0, 0, 200}}});
    auto* bonus = playerRoot->GetSceneObject()
                      ->GetComponentInChildren<Core::Player::Transformation::AnimationTransformationController>();
    auto* mover = playerRoot->GetSceneObject()->GetComponent<Core::Player::Motion::StraightMover>();
    movement->IsStopped = false;
    Launch<Core::Game::PlayGameState>();
    controller->Jump();
    Run(0.3f);
    bonus->Apply(CharacterAnimationType::Second, 1.4f);
    EXPECT_FLOAT_EQ(mover->SpeedMultiplier(), 1.4f);
    Run(Core::Player::Motion::PlayerMotionController::JumpDuration);
    EXPECT_FLOAT_EQ(mover->SpeedMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(bonus->CurrentBlend(), 1.0f) << "the blend keeps the bonus run";
}

} // namespace
} // namespace TransformationTest
