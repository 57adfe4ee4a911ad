// Turns its object at a constant rate, for decorations and obstacles.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

class RotationAnimation final : public Engine::Behaviour {
public:
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    /// Degrees per second about each axis.
    Engine::Vector3 _rotation;
    Engine::Space _space = Engine::Space::Self;
};

} // namespace Core::TrackObjects
