// Marks a water volume: the creature's collider plays the splash when it enters one.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

class WaterTrigger final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::TrackObjects
