// The place that distance despawning measures from.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/vector3.h"

namespace Corvane::Spawning {

class SpawnAnchor final : public Engine::Behaviour {
public:
    /// Its object's world position.
    Engine::Vector3 Position() const;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Spawning
