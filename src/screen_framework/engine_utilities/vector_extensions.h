// Component access, partial replacement and ground-plane distances for 2- and 3-component vectors.
#pragma once

#include <optional>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace Corvane::EngineUtilities {

class VectorExtensions {
public:
    static void Deconstruct(Engine::Vector3 vector, float& x, float& y, float& z);
    static void Deconstruct(Engine::Vector2 vector, float& x, float& y);

    /// A copy with the given components replaced; components left empty keep their value.
    static Engine::Vector3 With(Engine::Vector3 vector, std::optional<float> x = {}, std::optional<float> y = {},
                                std::optional<float> z = {});
    static Engine::Vector2 With(Engine::Vector2 vector, std::optional<float> x = {}, std::optional<float> y = {});

    /// The distance on the ground plane: y is ignored.
    static float DistanceXZ(Engine::Vector3 v1, Engine::Vector3 v2);
    static float SqrDistanceXZ(Engine::Vector3 v1, Engine::Vector3 v2);
};

} // namespace Corvane::EngineUtilities
