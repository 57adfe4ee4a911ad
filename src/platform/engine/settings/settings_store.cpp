// Typed reads of the settings store.
#include "platform/engine/settings/settings_store.h"

namespace Engine {

// Typed reads all go through the virtual Find, so a concrete store supplies only the lookup, and
// no read converts between kinds: after SetInt(key, 3), GetFloat returns its default, not 3.0f.
const char* SettingKindName(SettingKind kind) {
    switch (kind) {
    case SettingKind::Int:
        return "int";
    case SettingKind::Float:
        return "float";
    case SettingKind::String:
        return "string";
    }
    return "unknown";
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    const SettingValue* value = Find(key);
    // get_if gives null on a kind mismatch where std::get would throw, so both misses end in the
    // default.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    const SettingValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const SettingValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    // Returned as a copy, so it outlives the pointer from Find.
    return stored ? *stored : defaultValue;
}

} // namespace Engine
