// The scene's access to the levels sequence.
#include <stdexcept>

#include <gtest/gtest.h>

#include "game_flow/levels/level_world.h"

namespace LevelsTest {
namespace {

// Opens a scene with three levels and checks the aggregator's count, its last entry and its
// bounds.
class LevelsAggregatorTest : public LevelWorld {};

TEST_F(LevelsAggregatorTest, TheAggregatorRefusesIndicesOutsideTheSequence) {
    Open(ThreeLevels);
    auto* aggregator = Engine::SceneManager::FindObjectOfType<Receiver::LevelsAggregator>();
    EXPECT_EQ(aggregator->Count(), 3);
    EXPECT_EQ((*aggregator)[2].Reward(), 200);
    // With three entries the valid indices are 0 to 2, so the neighbour on each side must throw.
    EXPECT_THROW((*aggregator)[3], std::out_of_range);
    EXPECT_THROW((*aggregator)[-1], std::out_of_range);
}

} // namespace
} // namespace LevelsTest
