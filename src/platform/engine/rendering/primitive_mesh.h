// The built-in shapes: vertex, normal, uv and triangle data generated in code.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

/// Front faces wind clockwise seen from the front: Cross(b - a, c - a) points out of the face.
struct MeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    /// Three vertex indices per triangle.
    std::vector<std::int32_t> triangles;
};

class PrimitiveMesh {
public:
    /// Centred on the origin. Cube 1 unit; sphere 1 across; capsule and cylinder 1 across and 2 tall along y;
    /// plane 10 by 10 in the xz plane facing up; quad 1 by 1 in the xy plane facing -z.
    static MeshGeometry Build(PrimitiveType type);

    /// "Cube", "Sphere", ...; nothing for any other name.
    static std::optional<PrimitiveType> FromName(std::string_view name);
    static const char* Name(PrimitiveType type);

    /// Segments around the y axis of the round shapes, and rings from pole to pole of the sphere.
    static constexpr int Segments = 24;
    static constexpr int Rings = 16;
};

} // namespace Engine
