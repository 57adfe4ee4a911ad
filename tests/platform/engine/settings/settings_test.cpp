// The static settings facade: the fallback memory store, forwarding to an installed store and the declared ranges
// of stored numbers.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/settings/memory_settings_store.h"
#include "platform/engine/settings/settings.h"

namespace Engine {
namespace {

// Checks the static Settings functions, which pass reads and writes to whichever store is
// currently set. That store is shared by the whole process, so the fixture calls SetStore(nullptr)
// before and after each test, which puts a fresh memory store in place and keeps values from
// leaking between tests. The tests go from the fallback store through forwarding to the declared
// bounds, which change what a read returns but not what the store holds.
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
    // Taken before the move, which leaves owned empty; the pointer is good only as long as this
    // store stays installed.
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

TEST_F(SettingsFacadeTest, StoredNumbersOutsideTheirDeclaredRangeReadAsTheNearestBoundWithOneWarning) {
    Settings::Bound("Test.Loops", 0, 1000);
    // The star matches any ending, an empty one included: both Test.Item12 and Test.Item are held
    // to 0 to 3 below.
    Settings::Bound("Test.Item*", 0, 3);
    Settings::Bound("Test.Progress", 0, 1);
    LogCapture log;
    struct Case {
        const char* key;
        double stored;
        double read;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A double holds every int exactly, so one table serves both kinds. NaN has no nearest bound
    // and reads as the lower one, while infinity reads as the upper one.
    for (const Case& c : {Case{"Test.Loops", 100000000, 1000}, Case{"Test.Loops", -2147483647 - 1, 0},
                          Case{"Test.Loops", 7, 7}, Case{"Test.Item12", 9, 3}, Case{"Test.Item", -1, 0},
                          Case{"Test.Progress", nan, 0}, Case{"Test.Progress", inf, 1}, Case{"Test.Progress", 0.5, 0.5},
                          Case{"Test.Unbounded", 2147483647, 2147483647}}) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        if (std::string(c.key) == "Test.Progress") {
            Settings::SetFloat(c.key, static_cast<float>(c.stored));
            EXPECT_EQ(Settings::GetFloat(c.key), static_cast<float>(c.read));
        } else {
            Settings::SetInt(c.key, static_cast<int>(c.stored));
            EXPECT_EQ(Settings::GetInt(c.key), static_cast<int>(c.read));
        }
        EXPECT_EQ(Settings::Store().HasKey(c.key), true) << "the stored value stays as it is";
    }
    // 7 is the last of the three values the loop wrote under this key; being in range, it reads
    // unchanged.
    EXPECT_EQ(Settings::GetInt("Test.Loops"), 7);
    Settings::SetInt("Test.Loops", 5000);
    EXPECT_EQ(Settings::GetInt("Test.Loops"), 1000);
    // Reading from the store directly bypasses the bounds and shows the 5000 as written.
    EXPECT_EQ(Settings::Store().GetInt("Test.Loops", 0), 5000);
    // The later out-of-range reads of Test.Loops (the smallest int, then 5000) and of
    // Test.Progress (infinity) add nothing. Test.Item12 and Test.Item share a pattern but warn
    // separately, since the count goes by the actual key.
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Settings: the stored value 100000000 of 'Test.Loops' is outside 0 to 1000; the game uses 1000",
                  "Settings: the stored value 9 of 'Test.Item12' is outside 0 to 3; the game uses 3",
                  "Settings: the stored value -1 of 'Test.Item' is outside 0 to 3; the game uses 0",
                  "Settings: the stored value nan of 'Test.Progress' is outside 0 to 1; the game uses 0"}))
        << "one warning per key";
}

} // namespace
} // namespace Engine
