// Something that spawns objects of one kind at a place.
#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace Corvane::Spawning {

template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;
    virtual T* Spawn(Engine::Vector3 position, Engine::Quaternion rotation) = 0;
};

} // namespace Corvane::Spawning
