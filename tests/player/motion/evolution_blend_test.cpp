// The run animation's blend follows the evolution: it moves towards the second run only while the window is full.
#include <gtest/gtest.h>

#include "motion_world.h"
#include "platform/engine/resources/resources.h"
#include "player/evolution/player_evolution.h"

namespace MotionTest {
namespace {

using EvolutionBlendTest = MotionWorld;

TEST_F(EvolutionBlendTest, RisesOnlyWhileTheProgressIsFullAndFallsBackAfterAWrongPick) {
    Build({{{0, 0, 0}, {0, 0, 100}}});
    auto* evolution = controller->GetSceneObject()->GetComponent<Core::Player::Evolution::PlayerEvolution>();
    ASSERT_NE(evolution, nullptr);
    evolution->ApplyTransformations(); // this world has no model whose applier would
    auto* fire = Engine::Resources::Load<Core::Player::Evolution::BasicElement>("data/elements/fire.asset.json");
    for (int i = 0; i < 4; ++i)
        evolution->TryToFitElement(fire);
    Run(1.0f);
    EXPECT_FLOAT_EQ(controller->blend, 0.0f) << "0.8 is not a full window";
    evolution->TryToFitElement(fire);
    Run(1.0f);
    const float full = controller->blend;
    EXPECT_GT(full, 0.5f);
    EXPECT_LT(full, 1.0f) << "the blend eases, it does not jump";
    evolution->TryToFitElement(nullptr);
    Run(0.5f);
    EXPECT_LT(controller->blend, full);
}

} // namespace
} // namespace MotionTest
