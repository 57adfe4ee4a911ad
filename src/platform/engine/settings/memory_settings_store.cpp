// A settings store that lives in memory only.
#include "platform/engine/settings/memory_settings_store.h"

namespace Engine {

// Keeps settings in an ordered map that is lost with the store. The pointer `Find` returns aims
// into the map: setting the same key again changes the value behind it, and deleting the key
// leaves it dangling.
const SettingValue* MemorySettingsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void MemorySettingsStore::Set(const std::string& key, SettingValue value) {
    _values[key] = std::move(value);
}

void MemorySettingsStore::DeleteKey(const std::string& key) {
    _values.erase(key);
}

void MemorySettingsStore::DeleteAll() {
    _values.clear();
}

// The entries are copies in ascending key order, so later changes to the store don't affect them.
std::vector<SettingEntry> MemorySettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values)
        entries.push_back({key, value});
    return entries;
}

} // namespace Engine
