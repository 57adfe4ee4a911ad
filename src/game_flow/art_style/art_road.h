// A road piece of a level: its angle picks the road surface material of the art style.
#pragma once

#include <cstdint>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/rendering/mesh_renderer.h"

namespace Core::LevelEnvironment {

// Marks one road piece and hands its angle and renderers to LevelArtStyleChanger, which does the
// painting.
class ArtRoad final : public Engine::Behaviour {
public:
    // A new angle also needs a case in LevelArtStyleChanger::ApplyStyle and a surface material in
    // LevelArtStyle.
    enum class RoadAngel : std::int32_t { Straight = 0, Degree15 = 1, Degree30 = 2 };

    // Returns the enumerator, not degrees: a 15° piece gives Degree15, whose value is 1.
    RoadAngel RoadDegree() const { return _roadAngel; }
    Engine::MeshRenderer* RoadInsideRenderer() const { return _roadInsideRenderer.Get(); }
    Engine::MeshRenderer* LeftRoadBorderRenderer() const { return _leftRoadBorderRenderer.Get(); }
    Engine::MeshRenderer* RightRoadBorderRenderer() const { return _rightRoadBorderRenderer.Get(); }

private:
    static const Reflect::Registrar _registration;

    // A piece with no angle set is painted as straight.
    RoadAngel _roadAngel = RoadAngel::Straight;
    Engine::Ref<Engine::MeshRenderer> _roadInsideRenderer;
    Engine::Ref<Engine::MeshRenderer> _leftRoadBorderRenderer;
    Engine::Ref<Engine::MeshRenderer> _rightRoadBorderRenderer;
};

} // namespace Core::LevelEnvironment
