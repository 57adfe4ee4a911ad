// The upgrade reports: "upgrades" with the scene's placement name and the new level after every upgrade.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"

namespace SDK::Events {

// Ties a modification's upgrade event to an analytics report while the component is enabled. The
// base class owns the subscription and the reporting, and the template below it supplies the
// modification from the reference that Construct stored. The concrete classes only choose the
// modification's type and register themselves for reflection.
class ModificationEventBase : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Core::Upgrades::IModification* Modification() const = 0;

private:
    static const Reflect::Registrar _registration;

    void OnUpgraded();

    // Sent as the value of "placement"; the event itself is named "upgrades" whatever this holds.
    std::string _eventName;
    /// The modification subscribed to, while enabled.
    Core::Upgrades::IModification* _subscribed = nullptr;
};

template <class TModification>
class ModificationEvent : public ModificationEventBase {
public:
    void Construct(TModification* modification) { _modification = modification; }

protected:
    Core::Upgrades::IModification* Modification() const override { return _modification.Get(); }

private:
    Engine::Ref<TModification> _modification;
};

class HealthModificationEvent final : public ModificationEvent<Core::Upgrades::HealthModification> {
private:
    static const Reflect::Registrar _registration;
};

class DamageModificationEvent final : public ModificationEvent<Core::Upgrades::DamageModification> {
private:
    static const Reflect::Registrar _registration;
};

} // namespace SDK::Events
