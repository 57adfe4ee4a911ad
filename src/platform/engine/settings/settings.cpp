// The game-wide settings facade.
#include "platform/engine/settings/settings.h"

#include "platform/engine/settings/memory_settings_store.h"

namespace Engine {
namespace {

std::unique_ptr<SettingsStore>& Installed() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

} // namespace

void Settings::SetStore(std::unique_ptr<SettingsStore> store) {
    Installed() = std::move(store);
}

SettingsStore& Settings::Store() {
    std::unique_ptr<SettingsStore>& store = Installed();
    if (!store)
        store = std::make_unique<MemorySettingsStore>();
    return *store;
}

} // namespace Engine
