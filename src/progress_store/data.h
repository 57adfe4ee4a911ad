// The game's persistent progress flags and counters, read from and written to the settings store directly.
#pragma once

#include <chrono>
#include <vector>

#include "progress_store/item_types.h"

namespace Zeph::Data {

/// Nothing is cached: every read goes to the settings store, every write goes straight to it.
class Data {
public:
    static constexpr int HEADS_COUNT = 9;
    static constexpr int WEAPONS_COUNT = 5;

    /// States outside Unlocked..Active (1..3) are stored and read as Locked.
    static void SaveItemState(ItemClass itemClass, int itemIndex, ItemState itemState);
    static ItemState GetItemState(ItemClass itemClass, int itemIndex);
    /// The first Active index; 0 when none is.
    static int GetActiveItemIndex(ItemClass itemClass);
    static std::vector<int> GetLockedItemIndexes(ItemClass itemClass);
    /// The first Locked index, never one of the heads sold for coins (2, 4, 6); -1 when there is none.
    static int GetFirstLockedItemIndex(ItemClass itemClass);
    static void UnactiveAllItems(ItemClass itemClass);
    static int ItemsCount(ItemClass itemClass) { return itemClass == ItemClass::Heads ? HEADS_COUNT : WEAPONS_COUNT; }

    static void SaveLevelsLoop(int count);
    static int GetLevelsLoop();
    static void SaveTreasureKeysCount(int count);
    static int GetTreasureKeysCount();
    static void SaveSkinAdShown(int index, bool shown);
    /// True on a fresh install for skin 0 only.
    static bool GetSkinAdShown(int index);
    static void SavePrivacyAccepted(bool shown);
    static bool GetPrivacyAccepted();
    static void SaveRated();
    static bool GetRated();

    using DateTime = std::chrono::system_clock::time_point;
    /// Stores the current local time as the decimal text of its 64-bit binary date-time value. The ticks are
    /// counted in universal time, so a change of time zone leaves the stored moment where it was.
    static void SaveRateUsDateTime();
    static void SaveRateUsDateTime(DateTime now);
    /// The stored time; the current time when nothing (or nothing readable) is stored.
    static DateTime LoadRateUsDateTime();
    /// The same with `now` standing for the current time.
    static DateTime LoadRateUsDateTime(DateTime now);
    /// The 64-bit binary date-time form (100 ns ticks since 0001-01-01, local kind) and back.
    static long long ToBinary(DateTime time);
    static DateTime FromBinary(long long binary);

    static void SaveEnemyLevelsCount(int count);
    static int GetEnemyLevelsCount();
    static void SaveEnemyBonusHP(int value);
    static int GetEnemyBonusHP();
    static void SaveEnemyBonusDamage(int value);
    static int GetEnemyBonusDamage();
    static void SaveLevelTryingsCount(int count);
    static int GetLevelTryingsCount();
};

} // namespace Zeph::Data
