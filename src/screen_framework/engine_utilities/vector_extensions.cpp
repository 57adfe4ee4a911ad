// Component access, partial replacement and ground-plane distances for 2- and 3-component vectors.
#include "screen_framework/engine_utilities/vector_extensions.h"

#include <cmath>

namespace Corvane::EngineUtilities {

// Splits vectors into components, builds copies with some components replaced, and measures
// distances on the XZ plane, all as stateless functions on values.
void VectorExtensions::Deconstruct(Engine::Vector3 vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

void VectorExtensions::Deconstruct(Engine::Vector2 vector, float& x, float& y) {
    x = vector.x;
    y = vector.y;
}

Engine::Vector3 VectorExtensions::With(Engine::Vector3 vector, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
    // An explicit 0 counts as a replacement, unlike an empty optional: (1, 2, 3) with only y given
    // as 0 becomes (1, 0, 3).
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

Engine::Vector2 VectorExtensions::With(Engine::Vector2 vector, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

float VectorExtensions::DistanceXZ(Engine::Vector3 v1, Engine::Vector3 v2) {
    return std::sqrt(SqrDistanceXZ(v1, v2));
}

// Saves the square root; compare it with a squared radius. (0, 5, 0) and (3, 9, 4) give 9 + 16 =
// 25, a distance of 5.
float VectorExtensions::SqrDistanceXZ(Engine::Vector3 v1, Engine::Vector3 v2) {
    float dx = v1.x - v2.x;
    float dz = v1.z - v2.z;
    return dx * dx + dz * dz;
}

} // namespace Corvane::EngineUtilities
