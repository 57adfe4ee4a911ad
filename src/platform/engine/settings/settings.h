// The game-wide settings facade: static reads and writes forwarded to the installed store.
#pragma once

#include <memory>

#include "platform/engine/settings/settings_store.h"

namespace Engine {

/// Not thread-safe: used from the game thread only.
class Settings {
public:
    /// Replaces the installed store (the old one is destroyed); null goes back to a fresh memory store.
    static void SetStore(std::unique_ptr<SettingsStore> store);
    /// The installed store; a memory store when none was installed.
    static SettingsStore& Store();

    /// A stored number outside the range declared for its key reads as the nearest bound (see `Bound`).
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    /// Declares the sane range of a stored number: `key` is a whole key, or a prefix followed by '*' ("Head*").
    /// A read outside it (or a float that is not finite) gives the nearest bound, with one warning per key; the
    /// stored value itself is left as it is. The later declaration of a key wins.
    static void Bound(const std::string& key, double min, double max);
    /// Declares a range at static initialisation, next to the key it bounds.
    struct Range {
        Range(const char* key, double min, double max) { Bound(key, min, max); }
    };
};

} // namespace Engine
