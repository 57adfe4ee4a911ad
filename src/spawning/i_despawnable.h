// An object that can be spawned at a place and despawned again, telling listeners when it is.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/reflect/registration.h"

namespace Corvane::Spawning {

class IDespawnable {
public:
    virtual ~IDespawnable() = default;

    virtual bool IsSpawned() const = 0;
    virtual void Spawn(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
    virtual void Despawn() = 0;
    /// Raised with the despawned object; may be raised more than once for one despawn.
    virtual Engine::Event<IDespawnable*>& Despawned() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Spawning
