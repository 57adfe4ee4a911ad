// The badges on the heads and weapons buttons: the treasure granted an item of that class since its window was opened.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"

namespace Core::Items {

class ItemNotification : public Engine::Behaviour {
public:
    void OnEnable() override;
    /// The badge image is on exactly while the flag is 1.
    void UpdateStatus();

    static void Raise(const char* key);
    static void Clear(const char* key);

protected:
    explicit ItemNotification(const char* key) : _key(key) {}

private:
    static const Reflect::Registrar _registration;

    const char* _key;
    Engine::Ref<Engine::Image> _notification;
};

class HatNotification final : public ItemNotification {
public:
    static constexpr const char* Key = "HatNotification";
    HatNotification() : ItemNotification(Key) {}

private:
    static const Reflect::Registrar _registration;
};

class WeaponNotification final : public ItemNotification {
public:
    static constexpr const char* Key = "WeaponNotification";
    WeaponNotification() : ItemNotification(Key) {}

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Items
