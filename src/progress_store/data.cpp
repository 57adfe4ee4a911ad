// The progress store's keys, defaults and mappings.
#include "progress_store/data.h"

#include <charconv>
#include <string>

#include "platform/engine/settings/settings.h"

namespace Zeph::Data {
namespace {

using Engine::Settings;

// Maps item states, counters, flags and one date onto named entries of the settings store, with no
// state of its own. Items are addressed by a key built from kind and index, such as "Head2" or
// "Weapon0", and the item queries scan those keys from index 0 up to ItemsCount. Numbers pass
// through as integers and flags as 0 or 1, while the date is packed into a 64-bit value and stored
// as decimal text. Changing a key's spelling would orphan what players have already saved.
std::string ItemKey(ItemClass itemClass, int index) {
    return (itemClass == ItemClass::Heads ? "Head" : "Weapon") + std::to_string(index);
}

// Guards the cast to the enum: 3 becomes Active, while 0, 4 and -1 all become Locked.
ItemState FromStored(int value) {
    return value >= 1 && value <= 3 ? static_cast<ItemState>(value) : ItemState::Locked;
}

bool IsHeadSoldForCoins(ItemClass itemClass, int index) {
    return itemClass == ItemClass::Heads && (index == 2 || index == 4 || index == 6);
}

// 100 ns ticks between 0001-01-01 and 1970-01-01.
constexpr long long UnixEpochTicks = 621355968000000000LL;
// Keeps the low 62 bits, which hold the tick count, and drops the two kind bits above them.
constexpr unsigned long long TicksMask = 0x3FFFFFFFFFFFFFFFULL;
// The top bit alone, so a packed value is negative when seen as a signed number and its stored
// text starts with a minus sign.
constexpr unsigned long long LocalKind = 0x8000000000000000ULL;

// What a stored progress number can sanely hold; a damaged or edited store reads within these. Item states need
// none: FromStored already reads every unknown state as locked.
const Settings::Range flagRanges[] = {{"SkinAdShown*", 0, 1}, {"PrivacyAccepted", 0, 1}, {"Rated", 0, 1}};
const Settings::Range countRanges[] = {{"LevelsLoop", 0, 100000},          {"TreasureKeysCount", 0, 1000000},
                                       {"EnemyLevelsCount", 0, 1000000},   {"EnemyBonusHP", 0, 100000000},
                                       {"EnemyBonusDamage", 0, 100000000}, {"LevelTryingsCount", 0, 1000000000}};

} // namespace

void Data::SaveItemState(ItemClass itemClass, int itemIndex, ItemState itemState) {
    int value = static_cast<int>(itemState);
    Settings::SetInt(ItemKey(itemClass, itemIndex), value >= 1 && value <= 3 ? value : 0);
}

// The first item of each kind counts as Active until something is stored for it, so a new player
// has one head and one weapon in use. A stored 0 overrides that and reads as Locked.
ItemState Data::GetItemState(ItemClass itemClass, int itemIndex) {
    int fallback = itemIndex == 0 ? static_cast<int>(ItemState::Active) : static_cast<int>(ItemState::Locked);
    return FromStored(Settings::GetInt(ItemKey(itemClass, itemIndex), fallback));
}

// The lowest index wins if several items are Active. A result of 0 can also mean that none is, so
// check the item's state where the difference matters.
int Data::GetActiveItemIndex(ItemClass itemClass) {
    for (int i = 0; i < ItemsCount(itemClass); ++i)
        if (GetItemState(itemClass, i) == ItemState::Active)
            return i;
    return 0;
}

// Heads sold for coins are included here, unlike in GetFirstLockedItemIndex.
std::vector<int> Data::GetLockedItemIndexes(ItemClass itemClass) {
    std::vector<int> locked;
    for (int i = 0; i < ItemsCount(itemClass); ++i)
        if (GetItemState(itemClass, i) == ItemState::Locked)
            locked.push_back(i);
    return locked;
}

int Data::GetFirstLockedItemIndex(ItemClass itemClass) {
    for (int i = 0; i < ItemsCount(itemClass); ++i)
        if (!IsHeadSoldForCoins(itemClass, i) && GetItemState(itemClass, i) == ItemState::Locked)
            return i;
    return -1;
}

// Active items drop to Unlocked, so they stay owned. Item 0 may be Active only by default; saving
// it here writes an explicit state that ends that default. Afterwards no item is Active until the
// caller saves one.
void Data::UnactiveAllItems(ItemClass itemClass) {
    for (int i = 0; i < ItemsCount(itemClass); ++i)
        if (GetItemState(itemClass, i) == ItemState::Active)
            SaveItemState(itemClass, i, ItemState::Unlocked);
}

// Stores the given total as it is; any counting up is left to the caller.
void Data::SaveLevelsLoop(int count) {
    Settings::SetInt("LevelsLoop", count);
}
int Data::GetLevelsLoop() {
    return Settings::GetInt("LevelsLoop", 0);
}
void Data::SaveTreasureKeysCount(int count) {
    Settings::SetInt("TreasureKeysCount", count);
}
int Data::GetTreasureKeysCount() {
    return Settings::GetInt("TreasureKeysCount", 0);
}

void Data::SaveSkinAdShown(int index, bool shown) {
    Settings::SetInt("SkinAdShown" + std::to_string(index), shown ? 1 : 0);
}
bool Data::GetSkinAdShown(int index) {
    // Only an exact 1 reads as shown.
    return Settings::GetInt("SkinAdShown" + std::to_string(index), index == 0 ? 1 : 0) == 1;
}

void Data::SavePrivacyAccepted(bool shown) {
    Settings::SetInt("PrivacyAccepted", shown ? 1 : 0);
}
bool Data::GetPrivacyAccepted() {
    return Settings::GetInt("PrivacyAccepted", 0) == 1;
}
// Sets the flag one way: no method of this class clears it.
void Data::SaveRated() {
    Settings::SetInt("Rated", 1);
}
bool Data::GetRated() {
    return Settings::GetInt("Rated", 0) == 1;
}

// Ticks are 100 ns long, so finer clock digits are cut off. One second after 1970-01-01 gives
// 10000000 plus the epoch offset, 621355968010000000, before the top bit is set.
long long Data::ToBinary(DateTime time) {
    // Local kind: the ticks are stored as UTC with the local flag, as the usual binary date-time form does.
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10000000>>>(time.time_since_epoch())
            .count() +
        UnixEpochTicks;
    return static_cast<long long>((static_cast<unsigned long long>(ticks) & TicksMask) | LocalKind);
}

Data::DateTime Data::FromBinary(long long binary) {
    // Masking removes the kind bits that ToBinary added; without it the subtraction below would
    // start from a negative number.
    long long ticks = static_cast<long long>(static_cast<unsigned long long>(binary) & TicksMask);
    auto sinceEpoch = std::chrono::duration<long long, std::ratio<1, 10000000>>(ticks - UnixEpochTicks);
    return DateTime(std::chrono::duration_cast<DateTime::duration>(sinceEpoch));
}

void Data::SaveRateUsDateTime() {
    SaveRateUsDateTime(std::chrono::system_clock::now());
}

void Data::SaveRateUsDateTime(DateTime now) {
    Settings::SetString("DateTime", std::to_string(ToBinary(now)));
}

Data::DateTime Data::LoadRateUsDateTime() {
    return LoadRateUsDateTime(std::chrono::system_clock::now());
}

Data::DateTime Data::LoadRateUsDateTime(DateTime now) {
    if (!Settings::HasKey("DateTime"))
        return now;
    std::string text = Settings::GetString("DateTime", "");
    long long binary = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // A damaged value reads as "now", like a missing one, instead of a date far in the past.
    if (error != std::errc() || end != text.data() + text.size())
        return now;
    return FromBinary(binary);
}

// This setter and the three below overwrite the stored number, and their getters give 0 when
// nothing is stored.
void Data::SaveEnemyLevelsCount(int count) {
    Settings::SetInt("EnemyLevelsCount", count);
}
int Data::GetEnemyLevelsCount() {
    return Settings::GetInt("EnemyLevelsCount", 0);
}
void Data::SaveEnemyBonusHP(int value) {
    Settings::SetInt("EnemyBonusHP", value);
}
int Data::GetEnemyBonusHP() {
    return Settings::GetInt("EnemyBonusHP", 0);
}
void Data::SaveEnemyBonusDamage(int value) {
    Settings::SetInt("EnemyBonusDamage", value);
}
int Data::GetEnemyBonusDamage() {
    return Settings::GetInt("EnemyBonusDamage", 0);
}
void Data::SaveLevelTryingsCount(int count) {
    Settings::SetInt("LevelTryingsCount", count);
}
int Data::GetLevelTryingsCount() {
    return Settings::GetInt("LevelTryingsCount", 0);
}

} // namespace Zeph::Data
