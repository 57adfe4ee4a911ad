// The developer panel of the shipped game scene: the typed level and coins, the armed trigger, the wiped saves.
#include <string>

#include <gtest/gtest.h>

#include "dev_tools/set_level_for_build.h"
#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"
#include "support/content_fixture.h"
#include "support/game_scene.h"

namespace Core::UI::ContextDebug {
namespace {

// Builds the game scene with the developer build flag on, calls the methods of its
// SetLevelForBuild component directly and checks the result in Engine::Settings, in the scene's
// objects and in the item data. SetUp finds the panel component, the two input fields and the
// number of levels, and leaves the panel object open. The tests share these pointers, which belong
// to the scene and are fetched anew by each SetUp. TearDown turns the flag off again.
class DeveloperPanel : public TestSupport::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The flag is static, so it is set before the scene is built and has to be cleared in
        // TearDown, or it would reach later tests.
        Engine::Application::SetDeveloperBuild(true);
        {
            // The inner braces end the batch once the whole scene is built, before Step runs.
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(TestSupport::GameSceneWithoutBootstrap(), "scenes/game.scene.json");
        }
        Step();
        panel = Engine::SceneManager::FindObjectOfType<SetLevelForBuild>();
        ASSERT_NE(panel, nullptr);
        // The fields sit on the panel, which is closed until the trigger opens it.
        Engine::SceneObject* panelObject = Engine::SceneManager::Find("Developer Tools/Panel");
        ASSERT_NE(panelObject, nullptr);
        panelObject->SetActive(true);
        levelField =
            Engine::SceneManager::Find("Developer Tools/Panel/Level Field")->GetComponent<Engine::InputField>();
        coinField = Engine::SceneManager::Find("Developer Tools/Panel/Coin Field")->GetComponent<Engine::InputField>();
        // Needed to type a level that lies past the end of the first pass.
        count = Engine::SceneManager::FindObjectOfType<LevelSystem::Definition::Receiver::LevelsAggregator>()->Count();
    }
    void TearDown() override {
        Engine::Application::SetDeveloperBuild(false);
        ContentTest::TearDown();
    }

    SetLevelForBuild* panel = nullptr;
    Engine::InputField* levelField = nullptr;
    Engine::InputField* coinField = nullptr;
    int count = 0;
};

TEST_F(DeveloperPanel, TheTypedLevelBecomesTheSavedPlaceAndTheTypedCoinsAreAdded) {
    struct Case {
        const char* name;
        std::string level, coins;
        int position, loop; // -1: nothing saved
        int added;
        bool warned;
    };
    // Typed levels count from 1 and saved positions from 0. "2" is saved as position 1 in loop 0;
    // with 10 levels, 12 would be one full pass of 10 and then position 1 again, in loop 1. A 0 or
    // an empty field is ignored silently, while a negative number or text such as "7x" is refused
    // with a warning.
    const Case cases[] = {
        {"a level of the first pass", "2", "", 1, 0, 0, false},
        {"a level of the second pass", std::to_string(count + 2), "25", 1, 1, 25, false},
        {"0 leaves the level alone", "0", "7", -1, -1, 7, false},
        {"an empty level field", "", "", -1, -1, 0, false},
        {"a level below 0", "-3", "", -1, -1, 0, true},
        {"text that is not a number", "7x", "lots", -1, -1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two cases save a level and the later ones expect no LevelNumber key, so every
        // case needs a fresh start. This also renews the field pointers.
        SetUp();
        // Drops what building the scene logged, so that only warnings from LoadLevel are counted.
        log.Clear();
        // Coins are compared as a difference, so the test does not depend on the starting balance.
        const int before = Engine::Settings::GetInt("Coins");
        levelField->SetText(c.level);
        coinField->SetText(c.coins);
        panel->LoadLevel();
        // A position of -1 turns this into a check that the key is absent.
        EXPECT_EQ(Engine::Settings::HasKey("LevelNumber"), c.position >= 0);
        if (c.position >= 0) {
            EXPECT_EQ(Engine::Settings::GetInt("LevelNumber"), c.position);
            EXPECT_EQ(Engine::Settings::GetInt("LevelsLoop"), c.loop);
        }
        EXPECT_EQ(Engine::Settings::GetInt("Coins") - before, c.added);
        EXPECT_EQ(!log.Messages(Engine::LogLevel::Warning).empty(), c.warned);
    }
}

TEST_F(DeveloperPanel, TheFirstPressArmsTheTriggerAndTheSecondOpensThePanel) {
    Engine::SceneObject* panelObject = Engine::SceneManager::Find("Developer Tools/Panel");
    // SetUp opened the panel, so it is closed again to start from the state before the first
    // press.
    panelObject->SetActive(false);
    auto* trigger = Engine::SceneManager::Find("Developer Tools/Cheat")->GetComponent<Engine::Image>();
    EXPECT_EQ(trigger->GetColor().a, 0.0f) << "hidden until armed";
    // The first press changes only the trigger's colour; the panel must stay closed until the
    // second.
    panel->ShowButton();
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_EQ(trigger->GetColor(), SetLevelForBuild::ArmedColor);
    panel->ShowButton();
    EXPECT_TRUE(panelObject->ActiveSelf());
}

TEST_F(DeveloperPanel, OpeningAllItemsOwnsEveryHeadAndWeapon) {
    using Zeph::Data::Data;
    using Zeph::Data::ItemClass;
    // If nothing were locked at the start, the check for heads after opening would prove nothing.
    ASSERT_FALSE(Data::GetLockedItemIndexes(ItemClass::Heads).empty()) << "a new user has locked heads";
    panel->OpenAllItems();
    EXPECT_TRUE(Data::GetLockedItemIndexes(ItemClass::Heads).empty());
    EXPECT_TRUE(Data::GetLockedItemIndexes(ItemClass::Weapons).empty());
}

TEST_F(DeveloperPanel, DroppingTheSavesDeletesEverySetting) {
    Engine::Settings::SetInt("LevelNumber", 4);
    // A key that no feature owns shows that the wipe covers the whole store, not just a list of
    // known settings.
    Engine::Settings::SetString("Anything", "x");
    panel->DropSavedSettings();
    EXPECT_FALSE(Engine::Settings::HasKey("LevelNumber"));
    EXPECT_FALSE(Engine::Settings::HasKey("Anything"));
}

} // namespace
} // namespace Core::UI::ContextDebug
