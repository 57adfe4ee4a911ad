// The coin and upgrade objects of the game scene file load, inject and work together.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/text.h"
#include "progression/coins/coin_manager.h"
#include "progression/upgrades/health_modification.h"
#include "progression/upgrades/upgrade_health_modification_button.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"

namespace Core::Coins {
namespace {

// The test builds the game scene from its JSON without the bootstrap and drives the coin and
// upgrade objects found in it. Settings are written first, then the scene is built in a batch and
// stepped once, and only then are the objects looked up. One path runs from an earned reward to
// the saved balance and its text, the other from the health upgrade to its button's labels.
class GameSceneTest : public TestSupport::EngineTest {};

TEST_F(GameSceneTest, CoinAndUpgradeObjectsInjectAndShowTheBalanceAndTheFirstUpgrade) {
    nlohmann::json scene = TestSupport::GameSceneWithoutBootstrap();
    Engine::ProjectSettings::LoadFromResources();
    // Written before the build, so that the objects already find a balance of 320 when they start.
    Engine::Settings::SetInt("Coins", 320);
    {
        // The inner scope ends the batch before the first step.
        Engine::WakeBatch batch;
        Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
    }
    Step();
    // The message is only evaluated when the check fails, so index 0 is never read from an empty
    // list.
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];

    auto* manager = Engine::SceneManager::FindObjectOfType<CoinManager>();
    ASSERT_NE(manager, nullptr);
    manager->EarnReward(2); // twice the first level's reward of 100
    // The starting 320 plus 2 times 100.
    EXPECT_EQ(Engine::Settings::GetInt("Coins"), 520);
    auto* balance = Engine::SceneManager::FindObjectOfType<UICoinManager>()
                        ->GetSceneObject()
                        ->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(balance->GetText(), "520");

    auto* health = Engine::SceneManager::FindObjectOfType<Upgrades::HealthModification>();
    auto* button = Engine::SceneManager::FindObjectOfType<Upgrades::UpgradeHealthModificationButton>();
    ASSERT_NE(health, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(health->Level(), 1);
    EXPECT_GT(health->Cost(), 0);
    button->Initialize(health, false);
    std::vector<Engine::Text*> texts;
    button->GetComponentsInChildren(texts, true);
    // The labels are read by position, level first and cost second, so both must exist before they
    // are indexed.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), "等级 1");
    EXPECT_EQ(texts[1]->GetText(), std::to_string(health->Cost()));
}

} // namespace
} // namespace Core::Coins
