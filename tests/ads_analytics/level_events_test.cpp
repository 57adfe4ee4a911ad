// The level reports of the shipped game scene: "level_start" on Play and one "level_finish" per attempt.
#include <string>

#include <gtest/gtest.h>

#include "ads_analytics/finish_sent.h"
#include "ads_analytics/level_events.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "support/content_fixture.h"
#include "support/game_scene.h"

namespace SDK::Events {
namespace {

using Core::Game::LoseGameState;

// Switches the game scene through its states by hand, without playing, and checks which level
// events reach the analytics log. Set-up builds the scene, a launch selects a state and runs it,
// and the log is then turned into short lines for comparison. One flag object in the scene is
// shared by the reporters and keeps an attempt to a single finish, so the order of launches
// decides which report is sent.
class LevelEvents : public TestSupport::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Build();
    }
    /// The game scene on the saved place in the levels.
    void Build() {
        {
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(TestSupport::GameSceneWithoutBootstrap(), "scenes/game.scene.json");
        }
        // One frame runs before the state machine is looked up and used.
        Step();
        states = Engine::SceneManager::FindObjectOfType<Core::Game::GameStateBehavior>();
        ASSERT_NE(states, nullptr);
    }
    template <class T>
    void Launch() {
        // Switching only selects the state; invoking runs it. Anything the state reports, such as
        // the reason for a loss, has to be set before this is called.
        states->SwitchState<T>();
        states->InvokeCurrentState();
    }
    /// "name result" of every level report so far.
    std::vector<std::string> Reports() const {
        // Events are not filtered by name, so an unexpected one breaks the comparison. Dumping the
        // result keeps its JSON form: a win reads "win" with its quotes, a loss {"lose":"spikes"}.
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

    // Belongs to the scene built last; each build replaces it.
    Core::Game::GameStateBehavior* states = nullptr;
};

// The loss uses up the attempt's finish. Playing on logs a second start with the same number, yet
// the win after it stays silent.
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

    // A second set-up inside the test gives an empty log and a new scene for the other half.
    SetUp();
    // Marks the finish as already reported. Play is not launched in this half, so no start is
    // logged and the list has to be empty.
    Engine::SceneManager::FindObjectOfType<FinishSent>()->Sent = true;
    Launch<Core::Game::WinGameState>();
    LoseGameState* lose = nullptr;
    states->TryFindState(lose);
    lose->Reason = LoseGameState::LoseReason::Boss;
    Launch<LoseGameState>();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LevelEvents, AFinishReportNamesTheReasonAndIsTheAttemptsOnlyFinish) {
    Engine::SceneObject* events = Engine::SceneManager::Find("Level System/Level Events");
    ASSERT_NE(events, nullptr);
    {
        // The reporter gets its collaborators while the batch is still open, so it is fully
        // constructed when the batch ends.
        Engine::WakeBatch batch;
        events->AddComponent<LevelFinishedEvent>()->Construct(
            Core::LevelSystem::Definition::Receiver::LevelDeterminant::Instance(), states);
    }
    Launch<Core::Game::PlayGameState>();
    Launch<Core::Game::FinishGameState>();
    Launch<Core::Game::WinGameState>();
    Launch<LoseGameState>();
    // The reason "none" shows that the finish was sent before the win state ran, which would have
    // reported "win". The later win and loss add nothing.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"level_start 1/0", "level_finish 1/0 \"none\""}));
}

TEST_F(LevelEvents, TheLevelNumberCountsEveryPassOfTheSequence) {
    // Read from the scene the fixture has already built, since the expected numbers depend on the
    // length of the sequence.
    const int count =
        Engine::SceneManager::FindObjectOfType<Core::LevelSystem::Definition::Receiver::LevelsAggregator>()->Count();
    struct Case {
        int position, loop, number;
    };
    // The number is loop * count + position + 1: position 2 in loop 0 is level 3, and position 0
    // in loop 2 is 2 * count + 1.
    for (const Case& c : {Case{2, 0, 3}, Case{2, 1, count + 3}, Case{0, 2, 2 * count + 1}}) {
        SCOPED_TRACE(c.number);
        // Calls the base set-up rather than this fixture's own, which would build the scene at
        // once. The saved place must be written first, because the scene opens on it.
        ContentTest::SetUp();
        Engine::Settings::SetInt("LevelNumber", c.position);
        Engine::Settings::SetInt("LevelsLoop", c.loop);
        Build();
        Launch<Core::Game::PlayGameState>();
        EXPECT_EQ(Reports(),
                  std::vector<std::string>{"level_start " + std::to_string(c.number) + "/" + std::to_string(c.loop)});
    }
}

} // namespace
} // namespace SDK::Events
