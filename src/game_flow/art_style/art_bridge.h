// A bridge of a level: its inside, lower and upper renderers take the art style's bridge materials.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::LevelEnvironment {

class ArtBridge final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::LevelEnvironment
