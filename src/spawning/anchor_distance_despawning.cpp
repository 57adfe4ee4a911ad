// Despawns its object once it is far enough from the spawn anchor on the ground plane.
#include "spawning/anchor_distance_despawning.h"

#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "screen_framework/engine_utilities/vector_extensions.h"

namespace Corvane::Spawning {

// Checks on each update whether the object has moved far enough from the anchor to be despawned.
// Construct supplies the object and the anchor, and OnEnable restarts the lifetime clock, so an
// object that is reused gets its full minimum lifetime again.
const Reflect::Registrar AnchorDistanceDespawning::_registration =
    Reflect::Class<AnchorDistanceDespawning>("Corvane::Spawning::AnchorDistanceDespawning")
        .Base<Engine::Behaviour>()
        .Method("Construct", &AnchorDistanceDespawning::Construct)
        .Field("_despawnDistance", &AnchorDistanceDespawning::_despawnDistance)
        .Field("_minLifetime", &AnchorDistanceDespawning::_minLifetime);

void AnchorDistanceDespawning::Construct(IDespawnable* despawnable, SpawnAnchor* spawnAnchor) {
    _despawnable = despawnable;
    _spawnAnchor = spawnAnchor;
}

void AnchorDistanceDespawning::OnEnable() {
    _enableTime = Engine::Time::GetTime();
}

void AnchorDistanceDespawning::Update() {
    // With the default of 10 seconds, an object enabled at time 20 is first measured at time 30.
    if (Engine::Time::GetTime() - _enableTime < _minLifetime)
        return;
    IDespawnable* despawnable = _despawnable.Get();
    SpawnAnchor* anchor = _spawnAnchor.Get();
    if (!despawnable || !anchor || !despawnable->IsSpawned())
        return;
    float distance = EngineUtilities::VectorExtensions::DistanceXZ(GetTransform()->Position(), anchor->Position());
    // The limit itself counts as far enough: offsets of 45 on x and 60 on z give exactly 75, which
    // despawns at the default distance.
    if (distance >= _despawnDistance)
        despawnable->Despawn();
}

} // namespace Corvane::Spawning
