// A road piece of a level: its angle picks the road surface material of the art style.
#pragma once

#include <cstdint>

#include "platform/engine/core/behaviour.h"

namespace Core::LevelEnvironment {

class ArtRoad final : public Engine::Behaviour {
public:
    enum class RoadAngel : std::int32_t { Straight = 0, Degree15 = 1, Degree30 = 2 };

    RoadAngel RoadDegree() const { return _roadAngel; }

private:
    static const Reflect::Registrar _registration;

    RoadAngel _roadAngel = RoadAngel::Straight;
};

} // namespace Core::LevelEnvironment
