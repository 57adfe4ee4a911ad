// The game states: selecting, launching, subscribing, and the lose reason.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game_flow/game_states/game_state_behavior.h"
#include "support/engine_fixture.h"

namespace Core::Game {
namespace {

using Calls = std::vector<std::string>;

// Exercises the game's state holder: a state is first selected with SwitchState and only does
// something when InvokeCurrentState launches it. Launch does both steps. The tests gather
// subscriber calls and log lines in one list to pin down their order, and also cover nested
// launches, late subscriptions and the lose state, which launches once per loss until it is
// resumed.
class GameStatesTest : public TestSupport::EngineTest {
protected:
    GameStateBehavior* states = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        states = Engine::SceneObject::Create("Game")->AddComponent<GameStateBehavior>();
    }
    template <class T>
    void Launch() {
        states->SwitchState<T>();
        states->InvokeCurrentState();
    }
};

// Selects and launches in separate steps, so the log can be checked in between. The final
// comparison takes in the whole log since Clear, so an extra line fails as well as a missing one.
template <class T>
void ExpectLaunchLogs(GameStateBehavior* states, Engine::LogCapture& log, const std::string& line) {
    log.Clear();
    states->SwitchState<T>();
    EXPECT_TRUE(log.Entries().empty()) << "selecting must not launch";
    EXPECT_TRUE(states->IsCurrentState<T>());
    states->InvokeCurrentState();
    EXPECT_EQ(log.Messages(), (Calls{line}));
}

TEST_F(GameStatesTest, EachStateLogsItsLineOnlyWhenLaunched) {
    ExpectLaunchLogs<PrestartGameState>(states, log, "GameState: Prestart");
    ExpectLaunchLogs<StartGameState>(states, log, "GameState: Start");
    ExpectLaunchLogs<PlayGameState>(states, log, "GameState: Play");
    ExpectLaunchLogs<CompleteGameState>(states, log, "GameState: Complete");
    ExpectLaunchLogs<WinGameState>(states, log, "GameState: Win");
    ExpectLaunchLogs<LoseGameState>(states, log, "GameState: Lose");
    ExpectLaunchLogs<PrefinishGameState>(states, log, "GameState: Prefinish");
    ExpectLaunchLogs<FinishGameState>(states, log, "GameState: Finish");
    EXPECT_EQ(states->AllStates().size(), 8u);
}

TEST_F(GameStatesTest, SubscribersRunInOrderBeforeTheLogLineAndNestedLaunchesCompleteFirst) {
    Calls calls;
    // The action keeps the text pointer by value, which works because string literals outlive it,
    // and refers to the local list.
    auto record = [&](const char* what) { return Action([&calls, what] { calls.push_back(what); }); };
    // A subscription goes to whichever state is selected at that moment, so Win has to be selected
    // first.
    states->SwitchState<WinGameState>();
    states->SubscribeActionToCurrentState(record("win 1"));
    states->SubscribeActionToCurrentState(Action([&] {
        calls.push_back("win 2 launches Complete");
        // This makes Complete the current state in the middle of Win's launch. The running launch
        // still finishes with Win's remaining subscriber and log line.
        Launch<CompleteGameState>();
    }));
    states->SubscribeActionToCurrentState(record("win 3"));
    // The pointer's type decides which state TryFindState looks for.
    CompleteGameState* complete = nullptr;
    ASSERT_TRUE(states->TryFindState(complete));
    complete->Launched.Subscribe(record("complete"));
    // The sink writes log lines into the same list as the subscribers, which makes their relative
    // order visible.
    int sink = Engine::Debug::AddSink([&](const Engine::LogEntry& e) { calls.push_back(e.message); });

    Launch<WinGameState>();
    Engine::Debug::RemoveSink(sink);
    EXPECT_EQ(calls, (Calls{"win 1", "win 2 launches Complete", "complete", "GameState: Complete", "win 3",
                            "GameState: Win"}));
}

TEST_F(GameStatesTest, AnyLaunchedFollowsEachLogLineWithTheStateName) {
    Calls calls;
    states->SwitchState<WinGameState>();
    states->SubscribeActionToCurrentState(Action([&] { Launch<CompleteGameState>(); }));
    Engine::Delegate<void(std::string_view)> onAny([&](std::string_view name) { calls.emplace_back(name); });
    GameState::AnyLaunched().Subscribe(onAny);
    int sink = Engine::Debug::AddSink([&](const Engine::LogEntry& e) { calls.push_back(e.message); });

    Launch<WinGameState>();
    Engine::Debug::RemoveSink(sink);
    // AnyLaunched is reached without a state object and outlives this test, while onAny refers to
    // the local list, so it has to be taken off before the test returns.
    GameState::AnyLaunched().Unsubscribe(onAny);
    EXPECT_EQ(calls, (Calls{"GameState: Complete", "Complete", "GameState: Win", "Win"}));
}

TEST_F(GameStatesTest, SubscriberAddedDuringALaunchIsCalledOnlyByTheNextOne) {
    int late = 0;
    Action lateAction([&] { ++late; });
    states->SwitchState<PlayGameState>();
    states->SubscribeActionToCurrentState(Action([&] {
        PlayGameState* play = nullptr;
        states->TryFindState(play);
        play->SubscribeActionToLaunch(lateAction);
    }));
    Launch<PlayGameState>();
    EXPECT_EQ(late, 0);
    Launch<PlayGameState>();
    // The second launch runs the copy added during the first and adds another, which again has to
    // wait, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);
    // Unsubscribing also works on the selected state, so Play is selected before the action is
    // removed.
    states->SwitchState<PlayGameState>();
    states->UnSubscribeActionToCurrentState(lateAction);
}

TEST_F(GameStatesTest, LoseStateIsOneObjectWhoseReasonSurvivesRepeatedLaunches) {
    LoseGameState* first = nullptr;
    LoseGameState* again = nullptr;
    ASSERT_TRUE(states->TryFindState(first));
    EXPECT_EQ(first->Reason, LoseGameState::LoseReason::None);
    int launches = 0;
    first->Launched.Subscribe(Action([&] { ++launches; }));

    states->SwitchState<LoseGameState>();
    states->TryFindState(again);
    // Written through one pointer and read at the end through the other.
    again->Reason = LoseGameState::LoseReason::Rock;
    states->InvokeCurrentState();
    // Without this the second launch would be swallowed, because a lost run does not launch Lose
    // again.
    first->Resume();
    Launch<LoseGameState>();
    EXPECT_EQ(first, again);
    EXPECT_EQ(launches, 2);
    EXPECT_EQ(first->Reason, LoseGameState::LoseReason::Rock);
}

TEST_F(GameStatesTest, OneDeathLaunchesLoseOnceUntilTheRunResumes) {
    LoseGameState* lose = FindState<LoseGameState>(states);
    ASSERT_NE(lose, nullptr);
    int launches = 0;
    // A subscriber that dies again from inside the launch, as a second deadly contact in the same step would.
    lose->Launched.Subscribe(Action([&] {
        ++launches;
        // The loss is already marked when subscribers run, so this inner call is ignored and does
        // not recurse or replace the reason.
        LaunchLose(states, LoseGameState::LoseReason::Spikes);
    }));
    log.Clear();

    LaunchLose(states, LoseGameState::LoseReason::Metheorit);
    LaunchLose(states, LoseGameState::LoseReason::Rocket);
    // Launching through the state holder is held back as well, not only calls to LaunchLose.
    Launch<LoseGameState>();
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(log.Messages(), (Calls{"GameState: Lose"}));
    EXPECT_EQ(lose->Reason, LoseGameState::LoseReason::Metheorit) << "the first death's reason stands";
    EXPECT_TRUE(lose->IsLost());

    lose->Resume();
    LaunchLose(states, LoseGameState::LoseReason::Rock);
    EXPECT_EQ(launches, 2) << "a death after the continue is a new loss";
    EXPECT_EQ(lose->Reason, LoseGameState::LoseReason::Rock);
    // A null state holder is accepted and nothing happens.
    LaunchLose(nullptr, LoseGameState::LoseReason::Rock);
}

TEST_F(GameStatesTest, NothingSelectedMeansNothingLaunchedOrSubscribed) {
    states->InvokeCurrentState();
    EXPECT_TRUE(log.Entries().empty());
    // Launching with nothing selected is silent, but subscribing then logs exactly one error,
    // since the action has no state to go to.
    states->SubscribeActionToCurrentState(Action([] {}));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(states->IsCurrentState<PlayGameState>());
}

} // namespace
} // namespace Core::Game
