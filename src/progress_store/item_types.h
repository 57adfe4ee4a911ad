// Kinds and states of the wearable items (heads and weapons).
#pragma once

#include <cstdint>

namespace Zeph::Data {

enum class ItemClass : std::int32_t { Heads = 0, Weapons = 1 };

/// Persisted as its number.
enum class ItemState : std::int32_t { Locked = 0, NeedToWatchAd = 1, Unlocked = 2, Active = 3 };

} // namespace Zeph::Data
