// Collects the road pieces of a level: every ArtRoad on its object and below it.
#pragma once

#include <vector>

#include "game_flow/art_style/art_road.h"
#include "platform/engine/core/behaviour.h"

namespace Core::LevelEnvironment {

class ArtRoadsSearcher final : public Engine::Behaviour {
public:
    /// Filled when the component wakes; inactive pieces are included.
    const std::vector<Engine::Ref<ArtRoad>>& Roads() const { return _roads; }

    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<ArtRoad>> _roads;
};

} // namespace Core::LevelEnvironment
