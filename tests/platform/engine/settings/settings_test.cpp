// The static settings facade: the fallback memory store and forwarding to an installed store.
#include <gtest/gtest.h>

#include "platform/engine/settings/memory_settings_store.h"
#include "platform/engine/settings/settings.h"

namespace Engine {
namespace {

class SettingsFacadeTest : public testing::Test {
protected:
    void SetUp() override { Settings::SetStore(nullptr); }
    void TearDown() override { Settings::SetStore(nullptr); }
};

TEST_F(SettingsFacadeTest, WorksWithoutAnInstalledStore) {
    Settings::SetInt("Coins", 3);
    Settings::SetFloat("Volume", 0.25f);
    Settings::SetString("Name", "x");
    Settings::Save();
    EXPECT_EQ(Settings::GetInt("Coins"), 3);
    EXPECT_EQ(Settings::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Settings::GetString("Name"), "x");
    EXPECT_EQ(Settings::GetString("Coins", "d"), "d");
}

TEST_F(SettingsFacadeTest, ForwardsToTheInstalledStore) {
    auto owned = std::make_unique<MemorySettingsStore>();
    MemorySettingsStore* installed = owned.get();
    installed->SetInt("Before", 1);
    Settings::SetStore(std::move(owned));
    EXPECT_EQ(&Settings::Store(), installed);
    EXPECT_TRUE(Settings::HasKey("Before"));
    Settings::SetInt("Coins", 9);
    EXPECT_EQ(installed->GetInt("Coins"), 9);
    Settings::DeleteKey("Before");
    EXPECT_FALSE(installed->HasKey("Before"));
    Settings::DeleteAll();
    EXPECT_TRUE(installed->Entries().empty());
}

TEST_F(SettingsFacadeTest, ClearingTheStoreStartsAFreshMemoryStore) {
    Settings::SetInt("Coins", 9);
    Settings::SetStore(nullptr);
    EXPECT_FALSE(Settings::HasKey("Coins"));
    EXPECT_EQ(Settings::GetInt("Coins", -1), -1);
}

} // namespace
} // namespace Engine
