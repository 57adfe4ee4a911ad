// Built-in shapes.
#include "platform/engine/rendering/primitive_mesh.h"

#include <array>
#include <cmath>

#include "platform/engine/math/mathf.h"

namespace Engine {
namespace {

/// A point of a profile revolved around the y axis: distance from the axis, height, and the normal in the
/// profile plane (outward along x, up along y).
struct ProfilePoint {
    // Generates the geometry of the built-in shapes and converts between shapes and their names.
    // Build starts with an empty MeshGeometry and passes it to generators that append vertices,
    // normals, uv and indices. Round shapes are profiles revolved by Lathe, and the cylinder adds
    // two discs as caps. Lathe, Disc and Cube offset their indices by the vertices already
    // present, while Grid and Quad count from 0 and need empty geometry.
    float radius;
    float y;
    float normalOut;
    float normalUp;
};

void AddTriangle(MeshGeometry& g, int a, int b, int c) {
    g.triangles.push_back(a);
    g.triangles.push_back(b);
    g.triangles.push_back(c);
}

/// Revolves the profile (top to bottom); bands that narrow to a point get one triangle per segment.
void Lathe(MeshGeometry& g, const std::vector<ProfilePoint>& profile) {
    const int segments = PrimitiveMesh::Segments;
    const int base = static_cast<int>(g.vertices.size());
    // The profile must hold at least one point. These heights set v, 1 at the top and 0 at the
    // bottom; a profile without height gets 0 instead of a division by zero.
    const float top = profile.front().y, bottom = profile.back().y;
    for (const ProfilePoint& p : profile) {
        // Each ring has one vertex more than segments, 25 for 24. The last lies on the first but
        // has u = 1 instead of 0; sharing one vertex would squeeze the whole texture backwards
        // into the last segment.
        for (int s = 0; s <= segments; ++s) {
            const float angle = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(angle), cz = std::sin(angle);
            g.vertices.push_back({p.radius * cx, p.y, p.radius * cz});
            g.normals.push_back(Vector3(p.normalOut * cx, p.normalUp, p.normalOut * cz).Normalized());
            g.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                            top > bottom ? (p.y - bottom) / (top - bottom) : 0.0f});
        }
    }
    const int row = segments + 1;
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // With base 0, r = 1 and s = 2, a row of 25 gives a = 27, b = 28, c = 52 and d = 53.
            const int a = base + static_cast<int>(r) * row + s; // upper row
            const int b = a + 1;
            const int c = a + row; // lower row
            const int d = c + 1;
            // At a pole a and b coincide, so this triangle would have no area; the test below does
            // the same for c and d at the lower end.
            if (profile[r].radius > 0.0f)
                AddTriangle(g, a, b, d);
            if (profile[r + 1].radius > 0.0f)
                AddTriangle(g, a, d, c);
        }
    }
}

/// A flat disc at height y facing up (`up`) or down.
void Disc(MeshGeometry& g, float radius, float y, bool up) {
    const int segments = PrimitiveMesh::Segments;
    // The disc has its own rim vertices even where it meets a wall, because its normals point
    // along y and the wall's point outwards.
    const int centre = static_cast<int>(g.vertices.size());
    const Vector3 normal(0, up ? 1.0f : -1.0f, 0);
    g.vertices.push_back({0, y, 0});
    g.normals.push_back(normal);
    g.uv.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float angle = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
        const float cx = std::cos(angle), cz = std::sin(angle);
        g.vertices.push_back({radius * cx, y, radius * cz});
        g.normals.push_back(normal);
        g.uv.push_back({0.5f + 0.5f * cx, 0.5f + 0.5f * cz});
    }
    for (int s = 0; s < segments; ++s) {
        // Rim vertex s has index centre + 1 + s. Swapping the last two indices turns the face
        // over, which keeps the winding in step with the normal.
        if (up)
            AddTriangle(g, centre, centre + 2 + s, centre + 1 + s);
        else
            AddTriangle(g, centre, centre + 1 + s, centre + 2 + s);
    }
}

/// `rings` bands of a half or whole sphere, from polar angle `from` to `to` (radians from +y), shifted by `dy`.
void SphereProfile(std::vector<ProfilePoint>& out, float radius, float from, float to, int rings, float dy) {
    for (int i = 0; i <= rings; ++i) {
        // Rings must be above 0. For the sphere's 16 rings, i = 4 gives a quarter of pi, so radius
        // 0.5 yields a distance and a height of about 0.354.
        const float theta = from + (to - from) * static_cast<float>(i) / static_cast<float>(rings);
        float sinT = std::sin(theta), cosT = std::cos(theta);
        if (i == 0 && from == 0.0f)
            sinT = 0.0f;
        // The sine of a rounded pi is not exactly 0. Pinning it puts the pole on the axis and
        // gives Lathe the exact zero it uses to skip flat triangles.
        if (i == rings && to == Mathf::PI)
            sinT = 0.0f;
        out.push_back({radius * sinT, dy + radius * cosT, sinT, cosT});
    }
}

/// A flat grid of `cells` by `cells` quads spanning `size` in the xz plane, facing up.
void Grid(MeshGeometry& g, float size, int cells) {
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            // Centres the grid: with size 10 and 10 cells, x runs from -5 to 5 in steps of 1.
            g.vertices.push_back({(u - 0.5f) * size, 0.0f, (v - 0.5f) * size});
            g.normals.push_back(Vector3::Up());
            g.uv.push_back({u, v});
        }
    }
    const int row = cells + 1;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // For 10 cells a row has 11 vertices, so z = 1 and x = 2 give a = 13, b = 14, c = 24
            // and d = 25.
            const int a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            AddTriangle(g, a, c, d);
            AddTriangle(g, a, d, b);
        }
    }
}

void Cube(MeshGeometry& g) {
    // Each face: its normal and two in-plane axes with Cross(up, right) = normal, so that the corners below wind
    // clockwise seen from the front.
    struct Face {
        Vector3 normal, right, up;
    };
    const std::array<Face, 6> faces{{
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    }};
    for (const Face& f : faces) {
        // Faces share no vertices, so each corner exists three times, 24 vertices in all, with the
        // normal and uv of its own face.
        const int base = static_cast<int>(g.vertices.size());
        const std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        for (Vector2 c : corners) {
            // On the first face, corner (0, 1) becomes (-0.5, 0.5, -0.5).
            g.vertices.push_back(f.normal * 0.5f + f.right * (c.x - 0.5f) + f.up * (c.y - 0.5f));
            g.normals.push_back(f.normal);
            g.uv.push_back(c);
        }
        AddTriangle(g, base, base + 1, base + 2);
        AddTriangle(g, base, base + 2, base + 3);
    }
}

void Quad(MeshGeometry& g) {
    const std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (Vector2 c : corners) {
        // The corner order matches the cube's -z face, so the same two index triples make the quad
        // face -z.
        g.vertices.push_back({c.x - 0.5f, c.y - 0.5f, 0.0f});
        g.normals.push_back({0, 0, -1});
        g.uv.push_back(c);
    }
    AddTriangle(g, 0, 1, 2);
    AddTriangle(g, 0, 2, 3);
}

// The order must match PrimitiveType, because FromName and Name cast between position and
// enumerator. A new shape needs its name at the same position.
constexpr std::array<const char*, 6> Names{"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};

} // namespace

MeshGeometry PrimitiveMesh::Build(PrimitiveType type) {
    MeshGeometry g;
    const float half = Mathf::PI * 0.5f;
    switch (type) {
    case PrimitiveType::Cube:
        Cube(g);
        break;
    case PrimitiveType::Sphere: {
        std::vector<ProfilePoint> profile;
        SphereProfile(profile, 0.5f, 0.0f, Mathf::PI, Rings, 0.0f);
        Lathe(g, profile);
        break;
    }
    case PrimitiveType::Capsule: {
        std::vector<ProfilePoint> profile;
        // Two half spheres of 8 bands each are moved apart by 0.5 up and down. Both end at the
        // equator, so the band Lathe makes between y = 0.5 and y = -0.5 is the straight wall, and
        // the poles lie at 1 and -1.
        SphereProfile(profile, 0.5f, 0.0f, half, Rings / 2, 0.5f);
        SphereProfile(profile, 0.5f, half, Mathf::PI, Rings / 2, -0.5f);
        Lathe(g, profile);
        break;
    }
    case PrimitiveType::Cylinder:
        // Two points with outward normals make the wall. The caps come separately, which keeps the
        // edges sharp in shading.
        Lathe(g, {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}});
        Disc(g, 0.5f, 1.0f, true);
        Disc(g, 0.5f, -1.0f, false);
        break;
    case PrimitiveType::Plane:
        Grid(g, 10.0f, 10);
        break;
    case PrimitiveType::Quad:
        Quad(g);
        break;
    }
    return g;
}

std::optional<PrimitiveType> PrimitiveMesh::FromName(std::string_view name) {
    // The match is exact, including case: "Cube" is found, "cube" is not.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (name == Names[i])
            return static_cast<PrimitiveType>(i);
    return std::nullopt;
}

const char* PrimitiveMesh::Name(PrimitiveType type) {
    return Names[static_cast<std::size_t>(type)];
}

} // namespace Engine
