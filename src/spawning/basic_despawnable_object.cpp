// A despawnable object whose spawned state is its own active flag.
#include "spawning/basic_despawnable_object.h"

#include "platform/engine/core/scene_object.h"

namespace Corvane::Spawning {

// Keeps no spawned flag of its own: the object's active flag is the state. A despawn can therefore
// start with Despawn or with a plain deactivation noticed by OnDisable, and both reach
// OnDespawned, which tells the listeners.
const Reflect::Registrar IDespawnable::_registration = Reflect::Class<IDespawnable>("Corvane::Spawning::IDespawnable");
const Reflect::Registrar BasicDespawnableObject::_registration =
    Reflect::Class<BasicDespawnableObject>("Corvane::Spawning::BasicDespawnableObject")
        .Base<Engine::Behaviour>()
        .Base<IDespawnable>();

bool BasicDespawnableObject::IsSpawned() const {
    return GetSceneObject()->ActiveSelf();
}

void BasicDespawnableObject::Spawn(Engine::Vector3 position, Engine::Quaternion rotation) {
    // Placed while still inactive, so that whatever reacts to the activation already sees the new
    // position.
    GetTransform()->SetPositionAndRotation(position, rotation);
    GetSceneObject()->SetActive(true);
}

void BasicDespawnableObject::Despawn() {
    GetSceneObject()->SetActive(false);
    OnDespawned();
}

void BasicDespawnableObject::OnDisable() {
    // When just a parent is deactivated, the object's own flag stays true and it still counts as
    // spawned.
    if (!GetSceneObject()->ActiveSelf())
        Despawn();
}

void BasicDespawnableObject::OnDespawned() {
    _despawned.Invoke(this);
}

} // namespace Corvane::Spawning
