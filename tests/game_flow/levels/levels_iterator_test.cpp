// The position in the levels sequence: the moves on Win and by hand, and the loops they count.
#include <gtest/gtest.h>

#include "game_flow/levels/level_world.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"

namespace LevelsTest {
namespace {

using Zeph::Data::Data;

// Follows the saved position and loop count as the iterator moves over a three-entry sequence.
// Wins go through the game state, while backward steps call the iterator directly. Winning the
// last entry completes a pass and raises the loop count by one.
class LevelsIteratorTest : public LevelWorld {};

TEST_F(LevelsIteratorTest, WinningTheLastEntryWrapsOnceAndTheNextPassAdvancesOnePositionPerWin) {
    Engine::Settings::SetInt("LevelNumber", 2);
    Open(ThreeLevels);

    // The second Win in the same scene must not move again: position 2 goes to 0 and the loop
    // count to 1, once.
    Launch<Core::Game::WinGameState>();
    Launch<Core::Game::WinGameState>();
    EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 0);
    EXPECT_EQ(Data::GetLevelsLoop(), 1);

    // Completing reloads the scene within two steps. With one loop counted, the level number is 1
    // * 3 + 0 + 1 = 4.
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
    EXPECT_EQ(Iterator()->LevelNumber(), 5);
    EXPECT_EQ(Data::GetLevelsLoop(), 1);
}

TEST_F(LevelsIteratorTest, SteppingBackFromTheFirstPositionGoesToTheLastEntryAndOneLoopFewer) {
    // Stepping back over the start takes one loop off but stops at zero: 2 becomes 1, and 0 stays
    // 0.
    const struct {
        int loops;
        int loopsAfter;
    } cases[] = {{0, 0}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        Engine::Settings::SetInt("LevelNumber", 0);
        Data::SaveLevelsLoop(c.loops);
        Open(ThreeLevels);
        Iterator()->MovePrev();
        EXPECT_EQ(Iterator()->LevelIndex(), 2);
        EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 2);
        EXPECT_EQ(Data::GetLevelsLoop(), c.loopsAfter);
        Iterator()->MovePrev();
        EXPECT_EQ(Engine::Settings::GetInt("LevelNumber", -1), 1);
    }
}

} // namespace
} // namespace LevelsTest
