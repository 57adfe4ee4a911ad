// Collects the bridges of a level: every ArtBridge on its object and below it.
#pragma once

#include <vector>

#include "game_flow/art_style/art_bridge.h"
#include "platform/engine/core/behaviour.h"

namespace Core::LevelEnvironment {

class ArtBridgeSearcher final : public Engine::Behaviour {
public:
    /// Filled when the component wakes; inactive bridges are included.
    const std::vector<Engine::Ref<ArtBridge>>& Bridges() const { return _bridges; }

    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<ArtBridge>> _bridges;
};

} // namespace Core::LevelEnvironment
