// The heads and weapons badges.
#include "progression/items/item_notification.h"

#include "platform/engine/settings/settings.h"

namespace Core::Items {

// Keeps a badge flag for each item class in the settings and shows it as an image. Raise and Clear
// only write and save the flag and need no badge object, so a badge already on screen changes when
// UpdateStatus runs afterwards. The derived classes differ just in their key.
const Reflect::Registrar ItemNotification::_registration =
    Reflect::Class<ItemNotification>("Core::Items::ItemNotification")
        .Base<Engine::Behaviour>()
        .Method("UpdateStatus", &ItemNotification::UpdateStatus)
        .Field("_notification", &ItemNotification::_notification);

const Reflect::Registrar HatNotification::_registration =
    Reflect::Class<HatNotification>("Core::Items::HatNotification").Base<ItemNotification>().Constructor<>();

const Reflect::Registrar WeaponNotification::_registration =
    Reflect::Class<WeaponNotification>("Core::Items::WeaponNotification").Base<ItemNotification>().Constructor<>();

void ItemNotification::OnEnable() {
    UpdateStatus();
}

void ItemNotification::UpdateStatus() {
    // A flag that was never written reads as 0, which leaves the badge off.
    if (_notification)
        _notification->SetEnabled(Engine::Settings::GetInt(_key, 0) == 1);
}

void ItemNotification::Raise(const char* key) {
    Engine::Settings::SetInt(key, 1);
    Engine::Settings::Save();
}

void ItemNotification::Clear(const char* key) {
    Engine::Settings::SetInt(key, 0);
    Engine::Settings::Save();
}

} // namespace Core::Items
