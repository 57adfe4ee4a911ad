// The rate-us window as the shipped game scene offers it: forced on the next-level press on the way to level 5,
// the next level only once the player has answered.
#include <gtest/gtest.h>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "rating_and_settings/rate_us.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"

namespace {

class RateUsSceneTest : public TestSupport::EngineTest {
protected:
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(RateUsSceneTest, WinningLevelFourOpensTheWindowAndItsAnswerLeadsOn) {
    Engine::Settings::SetInt("PrivacyAccepted", 1);
    Engine::Settings::SetInt("LevelNumber", 3); // level 4 is being played
    TestSupport::BuildGameSceneWithoutBootstrap();
    Step();
    auto* states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
    auto* rateUs = Engine::SceneManager::FindObjectOfType<RateUs>();
    ASSERT_TRUE(states && rateUs);
    EXPECT_FALSE(rateUs->RateUsActive()) << "closed from the start";
    int completes = 0;
    Core::Game::CompleteGameState* complete = nullptr;
    states->TryFindState(complete);
    complete->Launched.Subscribe([&] { ++completes; });

    states->SwitchState<Core::Game::WinGameState>();
    states->InvokeCurrentState();
    // Level 4 also makes a skin available: its offer comes first and is declined.
    Engine::SceneObject* decline = Engine::SceneManager::Find("Game UI/Game Canvas/New Skin Screen/Safe Area/Decline");
    ASSERT_NE(decline, nullptr);
    decline->GetComponent<Engine::Button>()->Press();
    Run(8.0f); // the complete screen opens and its next button appears
    Engine::SceneObject* next =
        Engine::SceneManager::Find("Game UI/Game Canvas/Level Complete Screen/Safe Area/Next Button");
    ASSERT_NE(next, nullptr);
    next->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(rateUs->RateUsActive()) << "forced on the way to level 5";
    EXPECT_EQ(completes, 0) << "the next level waits for the answer";
    Engine::SceneManager::Find("Prompts/Prompts Canvas/Rate Us/Window/Panel/Nope Button")
        ->GetComponent<Engine::Button>()
        ->Press();
    EXPECT_FALSE(rateUs->RateUsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(Engine::Settings::HasKey("DateTime")) << "the decline is remembered";
}

} // namespace
