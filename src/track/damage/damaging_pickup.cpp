// The damaging pickups' shared taking.
#include "track/damage/damaging_pickup.h"

#include <cmath>

#include "platform/engine/core/scene_manager.h"
#include "player/evolution/player_evolution.h"

namespace Core::TrackObjects {

// Runs the contact sequence that damaging pickups share: AddDamage takes the object, plays its
// sound, runs the derived hook and then reports wrong picks to the evolution. Derived classes
// supply the sound, the hook and the count.
const Reflect::Registrar DamagingPickup::_registration =
    Reflect::Class<DamagingPickup>("Core::TrackObjects::DamagingPickup").Base<Engine::Behaviour>();

void DamagingPickup::Start() {
    if (_started)
        return;
    _started = true;
    _pickableElement = GetComponent<PickableElement>();
    _wrongElement = _pickableElement ? _pickableElement->Element() : nullptr;
    _audioPickableElements = Engine::SceneManager::FindObjectOfType<Feedback::AudioPickableElements>();
}

// Rounds up after capping: 0.2 gives 1, 2.5 gives 3 and 5000 gives 1000. NaN fails the comparison
// and gives 0, and the cap keeps the cast to int in range.
int DamagingPickup::CountOf(float damage) {
    // Huge damage cannot ask for more picks than a window could ever hold many times over.
    return damage > 0.0f ? static_cast<int>(std::ceil(std::fmin(damage, 1000.0f))) : 0;
}

void DamagingPickup::AddDamage() {
    // Contact may come before the engine has called Start, and the steps below need the references
    // it fetches.
    Start();
    auto* evolution = Engine::SceneManager::FindObjectOfType<Player::Evolution::PlayerEvolution>();
    if (_pickableElement)
        _pickableElement->PickUp();
    if (_audioPickableElements)
        PlaySound(*_audioPickableElements);
    OnTaken();
    // Without an evolution in the scene the object is still taken, but no wrong pick is counted.
    if (!evolution)
        return;
    const int count = DamageCount();
    for (int i = 0; i < count; ++i)
        evolution->TryToFitElement(_wrongElement.Get());
}

} // namespace Core::TrackObjects
