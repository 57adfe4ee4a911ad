// Health and damage: zero until Play, the base values of the stored upgrade levels once it launches, the whole
// factor of the evolution progress after every pick, and the refill.
#include <gtest/gtest.h>

#include "platform/engine/settings/settings.h"
#include "player/evolution/evolution_world.h"

namespace EvolutionTest {
namespace {

struct UpgradeCase {
    int healthLevel;
    int damageLevel;
    int health;
    int damage;
};

class StoredUpgradesTest : public EvolutionWorld, public testing::WithParamInterface<UpgradeCase> {};

// The shipped table: health 100, 115, 130, 150, ... 450 (13 entries); damage 10, 12, 14, 17, ...
TEST_P(StoredUpgradesTest, GiveTheBaseValuesWhenPlayLaunches) {
    const UpgradeCase& c = GetParam();
    Engine::Settings::SetInt("HealthModificationLevel", c.healthLevel);
    Engine::Settings::SetInt("DamageModificationLevel", c.damageLevel);
    Build();
    EXPECT_EQ(characteristics->HealthValue(), 0);
    EXPECT_EQ(characteristics->DamageValue(), 0);
    LaunchPlay();
    EXPECT_EQ(characteristics->HealthValue(), c.health);
    EXPECT_EQ(characteristics->DamageValue(), c.damage);
    const bool outside = c.healthLevel < 0 || c.healthLevel > 12 || c.damageLevel < 0 || c.damageLevel > 12;
    EXPECT_EQ(testing::PrintToString(log.Messages()).find("is outside its table") != std::string::npos, outside);
    Pick({"fire", "fire", "fire", "fire", "fire"});
    EXPECT_EQ(characteristics->HealthValue(), 4 * c.health);
    EXPECT_EQ(characteristics->DamageValue(), 4 * c.damage);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredUpgradesTest,
                         testing::Values(UpgradeCase{0, 0, 100, 10}, UpgradeCase{2, 3, 130, 17},
                                         UpgradeCase{12, 0, 450, 10},
                                         // Stored values outside the table take its nearest end (31 entries).
                                         UpgradeCase{99, -4, 1350, 10}));

using CharacteristicsTest = EvolutionWorld;

TEST_F(CharacteristicsTest, TheUpgradeLevelsAreReadAgainAtEveryPlayLaunch) {
    Build();
    LaunchPlay();
    Engine::Settings::SetInt("HealthModificationLevel", 1);
    EXPECT_EQ(characteristics->HealthValue(), 100);
    LaunchPlay();
    EXPECT_EQ(characteristics->HealthValue(), 115);
}

TEST_F(CharacteristicsTest, RefillGivesBackTheBaseHealthAndLogsIt) {
    Build();
    LaunchPlay();
    Pick({"fire", "fire", "fire", "fire"});
    EXPECT_EQ(characteristics->HealthValue(), 300);
    characteristics->RefillHP();
    EXPECT_EQ(characteristics->HealthValue(), 100);
    EXPECT_NE(testing::PrintToString(log.Messages()).find("100 / 100"), std::string::npos);
}

} // namespace
} // namespace EvolutionTest
