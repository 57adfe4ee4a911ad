// The level sequence: which level a scene load plays, its boss and reward, and the moves on Win and by hand.
#include <algorithm>

#include <gtest/gtest.h>

#include "level_world.h"
#include "platform/engine/core/input.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"

namespace LevelsTest {

// Runs a scene built in code from three level templates and checks what the level component makes
// of the saved progress. A test stores the position and loop count, opens the scene, drives it
// through game states, the F key or the iterator, and compares the running level, the settings and
// the log. Storing has to come before opening, because the position is read when the scene starts.
// After a reload, two more steps are needed before the new level can be checked.
const Reflect::Registrar WinRewardReader::_registration =
    Reflect::Class<WinRewardReader>("LevelsTest::WinRewardReader").Base<Engine::Behaviour>();

namespace {

using Zeph::Data::Data;

// The last entry's boss (health 5, damage 3) drives the growth over loops: per loop
// trunc(float(loops * 3) * 0.7) damage and trunc(float(loops * 5) * 1.4) health.
const std::vector<Entry> kThree = {{100, 10, 1}, {150, 20, 2}, {200, 5, 3}};

class Levels : public LevelWorld {};

struct LoadCase {
    const char* what;
    int storedPosition; // -1: nothing stored
    int loops;
    int bonusHp;
    int bonusDamage;
    // Expected values start here. This is the position in use after the load, which differs from
    // the stored one when that lies outside the sequence.
    int position;
    int levelNumber;
    int reward;
    int bossHp;
    int bossDamage;
};

TEST_F(Levels, ASceneLoadPlaysTheSavedPositionWithItsRewardAndScaledBoss) {
    // In the second pass the level number is 1 * 3 + 0 + 1 = 4, the reward 100 + 250, and the boss
    // grows by trunc(5 * 1.4) = 7 health and trunc(3 * 0.7) = 2 damage. The stored bonuses are
    // added once, not per loop: the third pass has 20 + 3 + 14 = 37 health.
    const LoadCase cases[] = {
        {"fresh install", -1, 0, 0, 0, 0, 1, 100, 10, 1},
        {"last entry, first pass", 2, 0, 0, 0, 2, 3, 200, 5, 3},
        {"second pass", 0, 1, 0, 0, 0, 4, 350, 10 + 7, 1 + 2},
        // 6 * 0.7f is 4.1999998 and 10 * 1.4f exactly 14 in single precision.
        {"third pass with bonuses", 1, 2, 3, 1, 1, 8, 650, 20 + 3 + 14, 2 + 1 + 4},
        {"position equal to the sequence length", 3, 0, 0, 0, 0, 1, 100, 10, 1},
        {"position beyond a shortened sequence", 7, 0, 0, 0, 0, 1, 100, 10, 1},
        {"negative position", -5, 1, 0, 0, 0, 4, 350, 17, 3},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this cleanup the position stored for one case could reach the next, and the
        // fresh install case would not be fresh.
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
        log.Clear();
        if (c.storedPosition != -1)
            Engine::Settings::SetInt("LevelNumber", c.storedPosition);
        Data::SaveLevelsLoop(c.loops);
        Data::SaveEnemyBonusHP(c.bonusHp);
        Data::SaveEnemyBonusDamage(c.bonusDamage);
        Open(kThree);

        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->LevelInformation(), nullptr);
        EXPECT_EQ(Iterator()->LevelIndex(), c.position);
        EXPECT_EQ(Iterator()->LevelNumber(), c.levelNumber);
        EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), c.levelNumber);
        EXPECT_EQ(Level()->LevelInformation()->GetSceneObject()->GetName(), "Level " + std::to_string(c.position + 1));
        EXPECT_EQ(Iterator()->CurrentReward(), c.reward);
        EXPECT_EQ(Boss()->MaxHp(), c.bossHp);
        EXPECT_EQ(Boss()->Damage(), c.bossDamage);
        // Positions 3, 7 and -5 lie outside the three entries and must each give exactly one
        // warning. Their loop count still applies, so -5 with one loop plays level 4 and not level
        // 1.
        const bool outside = c.storedPosition >= 3 || c.storedPosition < -1;
        const auto warnings = log.Messages(Engine::LogLevel::Warning);
        EXPECT_EQ(
            std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("outside the sequence") != std::string::npos; }),
            outside ? 1 : 0);
        // Falling back to position 0 is not an error, and the game still reaches its Prestart
        // state.
        EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
        const auto messages = log.Messages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), "GameState: Prestart"), messages.end());
    }
}

TEST_F(Levels, WinningTheLastEntryWrapsOnceAndTheNextPassAdvancesOnePositionPerWin) {
    Engine::Settings::SetInt("LevelNumber", 2);
    Open(kThree);

    // Win is launched twice in one scene to show that the level is counted once. A second move
    // would leave position 1 instead of 0.
    Launch<Core::Game::WinGameState>();
    Launch<Core::Game::WinGameState>();
    EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 0);
    EXPECT_EQ(Data::GetLevelsLoop(), 1);

    // Completing brings the reload, and the level built by it already uses the raised loop count.
    Launch<Core::Game::CompleteGameState>();
    Step(2);
    EXPECT_EQ(Iterator()->LevelIndex(), 0);
    EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), 4);
    EXPECT_EQ(Iterator()->CurrentReward(), 100 + 250);
    EXPECT_EQ(Boss()->MaxHp(), 10 + 7);
    EXPECT_EQ(Boss()->Damage(), 1 + 2);

    Launch<Core::Game::WinGameState>();
    Launch<Core::Game::WinGameState>();
    EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 1);
    // One loop and position 1 give 1 * 3 + 1 + 1 = 5. The loop count stays at 1 because this win
    // was not on the last entry.
    EXPECT_EQ(Iterator()->LevelNumber(), 5);
    EXPECT_EQ(Data::GetLevelsLoop(), 1);
}

TEST_F(Levels, AComponentThatSubscribesToWinWhenItStartsReadsTheRewardOfTheLevelJustWon) {
    Engine::Settings::SetInt("LevelNumber", 1);
    Open(kThree);
    Launch<Core::Game::WinGameState>();
    auto* reader = Engine::SceneManager::FindObjectOfType<WinRewardReader>();
    // The reader's callback must run before the iterator moves on. It sees position 1 with reward
    // 150, although the position is 2 once Launch returns.
    EXPECT_EQ(reader->readings, (std::vector<std::pair<int, int>>{{1, 150}}));
    EXPECT_EQ(Iterator()->LevelIndex(), 2);
}

TEST_F(Levels, ARestartAfterALossReplaysTheSamePosition) {
    Engine::Settings::SetInt("LevelNumber", 1);
    Open(kThree);
    // Only a win may move the position here, so after the loss and the reload the settings still
    // hold 1.
    Launch<Core::Game::LoseGameState>();
    Reload();
    EXPECT_EQ(Iterator()->LevelIndex(), 1);
    EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), 2);
    EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 1);
}

TEST_F(Levels, SteppingBackFromTheFirstPositionGoesToTheLastEntryAndOneLoopFewer) {
    // A step back from position 0 wraps to 2 and lowers the loop count, which does not go below
    // zero.
    const struct {
        int loops;
        int loopsAfter;
    } cases[] = {{0, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        Engine::Settings::SetInt("LevelNumber", 0);
        Data::SaveLevelsLoop(c.loops);
        Open(kThree);
        Iterator()->MovePrev();
        EXPECT_EQ(Iterator()->LevelIndex(), 2);
        EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 2);
        EXPECT_EQ(Data::GetLevelsLoop(), c.loopsAfter);
        // This second step stays inside the sequence, from 2 to 1.
        Iterator()->MovePrev();
        EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 1);
    }
}

TEST_F(Levels, TheFKeyAdvancesAndReloadsTheScene) {
    Open(kThree);
    Engine::Input::SetKey(Engine::KeyCode::F, true);
    Step();
    // The key is released after one frame so that the reload frames do not run with it held, and
    // one press gives one move.
    Engine::Input::SetKey(Engine::KeyCode::F, false);
    Step(2);
    EXPECT_EQ(Iterator()->LevelIndex(), 1);
    EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), 2);
}

TEST_F(Levels, AnEmptySequenceIsRefusedWhenTheLevelComponentStarts) {
    Open({});
    EXPECT_EQ(Level()->LevelInformation(), nullptr);
    const auto errors = log.Messages(Engine::LogLevel::Error);
    // This has to be an ASSERT, since errors[0] below would be read from an empty list if nothing
    // was logged.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("levels sequence is empty"), std::string::npos);
    const auto messages = log.Messages();
    // Neither the Prestart state nor a level object may follow the refusal.
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "GameState: Prestart"), messages.end());
    EXPECT_EQ(Engine::SceneManager::Find("Level 1"), nullptr);
}

TEST_F(Levels, TheAggregatorRefusesIndicesOutsideTheSequence) {
    Open(kThree);
    auto* aggregator = Engine::SceneManager::FindObjectOfType<Receiver::LevelsAggregator>();
    EXPECT_EQ(aggregator->Count(), 3);
    EXPECT_EQ((*aggregator)[2].Reward(), 200);
    // Index 3 equals the count and is the first one past the end.
    EXPECT_THROW((*aggregator)[3], std::out_of_range);
    EXPECT_THROW((*aggregator)[-1], std::out_of_range);
}

} // namespace
} // namespace LevelsTest
