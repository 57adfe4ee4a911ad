// The progress store: defaults of a fresh install, item state mappings, and the stored date.
#include <chrono>

#include <gtest/gtest.h>

#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"
#include "support/engine_fixture.h"

namespace Zeph::Data {
namespace {

// Tests go through the static Data functions and also read or write Engine::Settings by raw key.
// The keys "Weapon2", "Head1" and "DateTime" are thus part of what is pinned here: renaming one
// would lose saved progress.
class ProgressStoreTest : public TestSupport::EngineTest {};

TEST_F(ProgressStoreTest, FreshInstallDefaults) {
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 0), ItemState::Active);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 3), ItemState::Locked);
    EXPECT_EQ(Data::GetActiveItemIndex(ItemClass::Weapons), 0);
    // Head 0 counts as active with nothing stored, so the search for a locked head first succeeds
    // at 1.
    EXPECT_EQ(Data::GetFirstLockedItemIndex(ItemClass::Heads), 1);
    EXPECT_TRUE(Data::GetSkinAdShown(0));
    EXPECT_FALSE(Data::GetSkinAdShown(5));
    EXPECT_EQ(Data::GetLevelsLoop(), 0);
    EXPECT_FALSE(Data::GetRated());
    EXPECT_FALSE(Data::GetPrivacyAccepted());
}

TEST_F(ProgressStoreTest, StatesOutsideTheKnownRangeReadAndStoreAsLocked) {
    struct Case {
        int stored;
        ItemState read;
    } cases[] = {{-1, ItemState::Locked},  {0, ItemState::Locked}, {1, ItemState::NeedToWatchAd},
                 {2, ItemState::Unlocked}, {3, ItemState::Active}, {4, ItemState::Locked},
                 {99, ItemState::Locked}};
    for (const Case& c : cases) {
        // The raw number is written under the class name and index, past the enum, to imitate a
        // setting that SaveItemState would not produce.
        Engine::Settings::SetInt("Weapon2", c.stored);
        EXPECT_EQ(Data::GetItemState(ItemClass::Weapons, 2), c.read) << c.stored;
    }
    // Saving 7 must store 0, the number for Locked. The default of -5 tells a stored 0 from a key
    // that was not written.
    Data::SaveItemState(ItemClass::Heads, 1, static_cast<ItemState>(7));
    EXPECT_EQ(Engine::Settings::GetInt("Head1", -5), 0);
}

TEST_F(ProgressStoreTest, HeadsSoldForCoinsAreNeverTheFirstLocked) {
    // Unlocking these leaves heads 2, 4 and 6, which still appear in the locked list. The
    // first-locked search skips them and returns -1, so its callers must handle "none left".
    for (int i : {1, 3, 5, 7, 8})
        Data::SaveItemState(ItemClass::Heads, i, ItemState::Unlocked);
    EXPECT_EQ(Data::GetLockedItemIndexes(ItemClass::Heads), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(Data::GetFirstLockedItemIndex(ItemClass::Heads), -1);
}

TEST_F(ProgressStoreTest, LowestActiveWinsAndUnactiveAllLeavesThemUnlocked) {
    // Head 0 is active by default and would win as the lowest index, so it is stored as Unlocked
    // first.
    Data::SaveItemState(ItemClass::Heads, 0, ItemState::Unlocked);
    Data::SaveItemState(ItemClass::Heads, 5, ItemState::Active);
    Data::SaveItemState(ItemClass::Heads, 3, ItemState::Active);
    EXPECT_EQ(Data::GetActiveItemIndex(ItemClass::Heads), 3);
    Data::UnactiveAllItems(ItemClass::Heads);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 3), ItemState::Unlocked);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 5), ItemState::Unlocked);
    // With no active item left the lookup falls back to 0, although head 0 itself is stored as
    // Unlocked.
    EXPECT_EQ(Data::GetActiveItemIndex(ItemClass::Heads), 0);
}

TEST_F(ProgressStoreTest, RateUsDateRoundTripsThroughItsBinaryText) {
    auto before = std::chrono::system_clock::now();
    Data::SaveRateUsDateTime();
    std::string stored = Engine::Settings::GetString("DateTime");
    EXPECT_LT(std::stoll(stored), 0) << "the local-kind flag sets the top bit";
    auto loaded = Data::LoadRateUsDateTime();
    // The clock moves on between taking the first time and saving, so the comparison allows two
    // seconds.
    EXPECT_LE(std::chrono::abs(loaded - before), std::chrono::seconds(2));

    // A damaged text reads as the current time, as a missing one does; a valid date in front of junk is damaged.
    for (const char* damaged : {"not a number", "-8586237700854775808 tail", "-8586237700854775808.5", " 42", ""}) {
        // The whole text has to be a number. std::stoll alone would skip the leading space of "
        // 42" and stop quietly before " tail" or ".5", so these inputs check that leftovers are
        // rejected too.
        Engine::Settings::SetString("DateTime", damaged);
        EXPECT_LE(std::chrono::abs(Data::LoadRateUsDateTime() - std::chrono::system_clock::now()),
                  std::chrono::seconds(2))
            << '"' << damaged << '"';
    }
    // 2020-01-01T00:00:00Z in 100 ns ticks, local kind.
    long long binary = static_cast<long long>(637134336000000000ULL | 0x8000000000000000ULL);
    // Without the flag bit the ticks count from year 1. Subtracting the 621355968000000000 ticks
    // up to 1970 leaves 15778368000000000, and dividing by 10000000 gives 1577836800 seconds. The
    // ticks are read as UTC despite the local kind.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(Data::FromBinary(binary).time_since_epoch()).count(),
              1577836800);
    // The way back must restore the flag bit as well as the ticks, or the stored text would change
    // on a load and save.
    EXPECT_EQ(Data::ToBinary(Data::FromBinary(binary)), binary);
}

} // namespace
} // namespace Zeph::Data
