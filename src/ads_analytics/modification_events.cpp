// The upgrade reports.
#include "ads_analytics/modification_events.h"

#include "ads_analytics/analytics.h"

namespace SDK::Events {

// Turns an upgrade into an "upgrades" report. OnEnable hooks OnUpgraded to the modification's
// event, OnUpgraded sends the level read at that moment, and OnDisable unhooks it again. The
// reference that Construct stores has to be set before OnEnable runs.
const Reflect::Registrar ModificationEventBase::_registration =
    Reflect::Class<ModificationEventBase>("SDK::Events::ModificationEventBase")
        .Base<Engine::Behaviour>()
        .Field("_eventName", &ModificationEventBase::_eventName);
const Reflect::Registrar HealthModificationEvent::_registration =
    Reflect::Class<HealthModificationEvent>("SDK::Events::HealthModificationEvent")
        .Base<ModificationEventBase>()
        .Method("Construct", &HealthModificationEvent::Construct);
const Reflect::Registrar DamageModificationEvent::_registration =
    Reflect::Class<DamageModificationEvent>("SDK::Events::DamageModificationEvent")
        .Base<ModificationEventBase>()
        .Method("Construct", &DamageModificationEvent::Construct);

void ModificationEventBase::OnEnable() {
    // Keeps a repeated enable from subscribing a second time.
    if (_subscribed)
        return;
    _subscribed = Modification();
    if (_subscribed)
        _subscribed->Upgraded().Subscribe(this, &ModificationEventBase::OnUpgraded);
}

void ModificationEventBase::OnDisable() {
    // The modification is a component: once destroyed it has taken its event with it.
    if (_subscribed && Modification() == _subscribed)
        _subscribed->Upgraded().Unsubscribe(this, &ModificationEventBase::OnUpgraded);
    // Cleared even when nothing was unsubscribed, so that the next OnEnable asks Modification()
    // again instead of stopping at a stale pointer.
    _subscribed = nullptr;
}

void ModificationEventBase::OnUpgraded() {
    if (const Core::Upgrades::IModification* modification = Modification())
        Analytics::ReportEvent("upgrades", {{"placement", _eventName}, {"level", modification->Level()}});
}

} // namespace SDK::Events
