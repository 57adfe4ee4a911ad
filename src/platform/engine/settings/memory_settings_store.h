// A settings store that lives in memory only (tests, and the fallback when nothing else is installed).
#pragma once

#include <map>

#include "platform/engine/settings/settings_store.h"

namespace Engine {

class MemorySettingsStore : public SettingsStore {
public:
    const SettingValue* Find(const std::string& key) const override;
    void Set(const std::string& key, SettingValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<SettingEntry> Entries() const override;

private:
    std::map<std::string, SettingValue, std::less<>> _values;
};

} // namespace Engine
