// Despawns its object once it has been enabled for longer than its lifetime.
#include "spawning/time_despawning.h"

#include "platform/engine/core/time.h"

namespace Corvane::Spawning {

// Each enable stores the current time and each update measures from it, so an object that is
// disabled and enabled again gets its full lifetime anew.
const Reflect::Registrar TimeDespawning::_registration =
    Reflect::Class<TimeDespawning>("Corvane::Spawning::TimeDespawning")
        .Base<Engine::Behaviour>()
        .Method("Construct", &TimeDespawning::Construct)
        .Field("_lifetime", &TimeDespawning::_lifetime);

void TimeDespawning::Construct(IDespawnable* despawnable) {
    _despawnable = despawnable;
}

void TimeDespawning::OnEnable() {
    _enableTime = Engine::Time::GetTime();
}

void TimeDespawning::Update() {
    IDespawnable* despawnable = _despawnable.Get();
    // The comparison is strict: enabled at 10 with a lifetime of 60, the object stays at 70 and
    // goes on the first later update. The spawned check keeps an already despawned object from
    // being despawned again.
    if (despawnable && despawnable->IsSpawned() && Engine::Time::GetTime() - _enableTime > _lifetime)
        despawnable->Despawn();
}

} // namespace Corvane::Spawning
