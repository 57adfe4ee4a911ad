// The level component: which level a scene load plays, its boss and reward, restarts, the F key and an empty
// sequence.
#include <algorithm>

#include <gtest/gtest.h>

#include "game_flow/levels/level_world.h"
#include "platform/engine/core/input.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"

namespace LevelsTest {

// The level world adds this reader to every game scene it builds; its type is registered here, once per program.
const Reflect::Registrar WinRewardReader::_registration =
    Reflect::Class<WinRewardReader>("LevelsTest::WinRewardReader").Base<Engine::Behaviour>();

namespace {

using Zeph::Data::Data;

// Tests here store progress first and then call Open, whose single step starts the level component
// that reads it. Checks go through that component's iterator, the level it built and the log.
class LevelDeterminantTest : public LevelWorld {};

struct LoadCase {
    const char* what;
    int storedPosition; // -1: nothing stored
    int loops;
    int bonusHp;
    int bonusDamage;
    int position;
    int levelNumber;
    int reward;
    int bossHp;
    int bossDamage;
};

// Level numbers run on over the loops as loops * 3 + position + 1, and each loop adds 250 to the
// reward. In the third pass, position 1 after 2 loops gives number 2 * 3 + 1 + 1 = 8, reward 150 +
// 2 * 250 = 650, health 20 + 3 + 14 = 37 and damage 2 + 1 + 4 = 7.
TEST_F(LevelDeterminantTest, ASceneLoadPlaysTheSavedPositionWithItsRewardAndScaledBoss) {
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
        // The cases share one test body, so the engine, settings and log are cleared first.
        // Otherwise one case's stored position could reach the next, and the warning count would
        // include old messages.
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
        log.Clear();
        if (c.storedPosition != -1)
            Engine::Settings::SetInt("LevelNumber", c.storedPosition);
        Data::SaveLevelsLoop(c.loops);
        Data::SaveEnemyBonusHP(c.bonusHp);
        Data::SaveEnemyBonusDamage(c.bonusDamage);
        Open(ThreeLevels);

        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Level()->LevelInformation(), nullptr);
        EXPECT_EQ(Iterator()->LevelIndex(), c.position);
        EXPECT_EQ(Iterator()->LevelNumber(), c.levelNumber);
        EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), c.levelNumber);
        EXPECT_EQ(Level()->LevelInformation()->GetSceneObject()->GetName(), "Level " + std::to_string(c.position + 1));
        EXPECT_EQ(Iterator()->CurrentReward(), c.reward);
        EXPECT_EQ(Boss()->MaxHp(), c.bossHp);
        EXPECT_EQ(Boss()->Damage(), c.bossDamage);
        // A stored position outside 0 to 2 becomes 0 with one warning, while the loop count is
        // kept: -5 with one loop plays level 4. The value -1 is left out because it marks a case
        // that stores nothing.
        const bool outside = c.storedPosition >= 3 || c.storedPosition < -1;
        const auto warnings = log.Messages(Engine::LogLevel::Warning);
        EXPECT_EQ(
            std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("outside the sequence") != std::string::npos; }),
            outside ? 1 : 0);
        EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
        const auto messages = log.Messages();
        EXPECT_NE(std::find(messages.begin(), messages.end(), "GameState: Prestart"), messages.end());
    }
}

TEST_F(LevelDeterminantTest, AComponentThatSubscribesToWinWhenItStartsReadsTheRewardOfTheLevelJustWon) {
    Engine::Settings::SetInt("LevelNumber", 1);
    Open(ThreeLevels);
    Launch<Core::Game::WinGameState>();
    auto* reader = Engine::SceneManager::FindObjectOfType<WinRewardReader>();
    // The pair holds the position and reward seen inside the Win callback. Had the move to
    // position 2 run before the reader, it would be {2, 200}.
    EXPECT_EQ(reader->readings, (std::vector<std::pair<int, int>>{{1, 150}}));
    EXPECT_EQ(Iterator()->LevelIndex(), 2);
}

TEST_F(LevelDeterminantTest, ARestartAfterALossReplaysTheSamePosition) {
    Engine::Settings::SetInt("LevelNumber", 1);
    Open(ThreeLevels);
    // Losing leaves the stored position alone, so the reload reads 1 again and builds level 2.
    Launch<Core::Game::LoseGameState>();
    Reload();
    EXPECT_EQ(Iterator()->LevelIndex(), 1);
    EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), 2);
    EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 1);
}

TEST_F(LevelDeterminantTest, TheFKeyAdvancesAndReloadsTheScene) {
    Open(ThreeLevels);
    // The key is down for one frame, which moves from position 0 to 1. The two frames after its
    // release carry out the reload and start the new level.
    Engine::Input::SetKey(Engine::KeyCode::F, true);
    Step();
    Engine::Input::SetKey(Engine::KeyCode::F, false);
    Step(2);
    EXPECT_EQ(Iterator()->LevelIndex(), 1);
    EXPECT_EQ(Level()->LevelInformation()->LevelNumber(), 2);
}

TEST_F(LevelDeterminantTest, AnEmptySequenceIsRefusedWhenTheLevelComponentStarts) {
    Open({});
    // The component exists but has built no level, so the fixture's Boss(), which goes through
    // this pointer, can't be used here.
    EXPECT_EQ(Level()->LevelInformation(), nullptr);
    const auto errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("levels sequence is empty"), std::string::npos);
    const auto messages = log.Messages();
    // The start stops before the Prestart state and before a level object is made.
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "GameState: Prestart"), messages.end());
    EXPECT_EQ(Engine::SceneManager::Find("Level 1"), nullptr);
}

} // namespace
} // namespace LevelsTest
