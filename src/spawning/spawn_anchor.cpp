// The place that distance despawning measures from.
#include "spawning/spawn_anchor.h"

#include "platform/engine/core/transform.h"

namespace Corvane::Spawning {

const Reflect::Registrar SpawnAnchor::_registration =
    Reflect::Class<SpawnAnchor>("Corvane::Spawning::SpawnAnchor").Base<Engine::Behaviour>();

Engine::Vector3 SpawnAnchor::Position() const {
    return GetTransform()->Position();
}

} // namespace Corvane::Spawning
