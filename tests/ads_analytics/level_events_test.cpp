// The level reports of the shipped game scene: "level_start" on Play and one "level_finish" per attempt.
#include <string>

#include <gtest/gtest.h>

#include "ads_analytics/finish_sent.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/scene_loader.h"
#include "support/content_fixture.h"
#include "support/game_scene.h"

namespace SDK::Events {
namespace {

using Core::Game::LoseGameState;

class LevelEvents : public TestSupport::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        {
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(TestSupport::GameSceneWithoutBootstrap(), "scenes/game.scene.json");
        }
        Step();
        states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
        ASSERT_NE(states, nullptr);
    }
    template <class T>
    void Launch() {
        states->SwitchState<T>();
        states->InvokeCurrentState();
    }
    /// "name result" of every level report so far.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsSdk::AnalyticsService::Events()) {
            std::string line = e.name + " " + std::to_string(e.parameters.value("level_number", -1)) + "/" +
                               std::to_string(e.parameters.value("level_loop", -1));
            if (e.parameters.contains("result"))
                line += " " + e.parameters["result"].dump();
            out.push_back(line);
        }
        return out;
    }

    Core::Game::GameStateBehavior* states = nullptr;
};

TEST_F(LevelEvents, ALossIsTheAttemptsOnlyFinishAndAContinuedWinSendsNothing) {
    Launch<Core::Game::PlayGameState>();
    LoseGameState* lose = nullptr;
    states->TryFindState(lose);
    lose->Reason = LoseGameState::LoseReason::Spikes;
    Launch<LoseGameState>();
    Launch<Core::Game::PlayGameState>();
    Launch<Core::Game::FinishGameState>();
    Launch<Core::Game::WinGameState>();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"level_start 1/0", "level_finish 1/0 {\"lose\":\"spikes\"}",
                                                   "level_start 1/0"}));
}

TEST_F(LevelEvents, AWinReportsItselfUnlessTheBattleAlreadyToldALoss) {
    Launch<Core::Game::PlayGameState>();
    Launch<Core::Game::WinGameState>();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"level_start 1/0", "level_finish 1/0 \"win\""}));

    SetUp();
    Engine::SceneManager::FindObjectOfType<FinishSent>()->Sent = true;
    Launch<Core::Game::WinGameState>();
    LoseGameState* lose = nullptr;
    states->TryFindState(lose);
    lose->Reason = LoseGameState::LoseReason::Boss;
    Launch<LoseGameState>();
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace SDK::Events
