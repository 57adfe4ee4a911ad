// The key-value settings store: int, float and string values under string keys.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Engine {

enum class SettingKind { Int, Float, String };

/// The alternative index matches SettingKind.
using SettingValue = std::variant<int, float, std::string>;

struct SettingEntry {
    std::string key;
    SettingValue value;

    SettingKind Kind() const { return static_cast<SettingKind>(value.index()); }
};

/// "int", "float" or "string".
const char* SettingKindName(SettingKind kind);

/// A key holds one value of one kind; writing another kind replaces it, and reading it as another kind
/// gives the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    /// Null when the key is absent; the pointer is valid until the next write to the store.
    virtual const SettingValue* Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, SettingValue value) = 0;
    bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes whatever has not reached storage yet; stores that commit every write do nothing more.
    virtual void Save() = 0;
    /// Every entry, ordered by key.
    virtual std::vector<SettingEntry> Entries() const = 0;
};

} // namespace Engine
