// Mesh assets: geometry set in code or generated from a built-in shape named by the asset.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/primitive_mesh.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

class Mesh final : public DataAsset {
public:
    Mesh() = default;

    /// A new mesh asset holding a built-in shape, named after it.
    static Mesh* CreatePrimitive(PrimitiveType type);
    /// A new mesh with the same geometry (or shape name) as `source`, named "<name> (Instance)".
    static Mesh* Instantiate(const Mesh& source);

    /// The built-in shape this mesh holds ("Cube", ...), or empty for geometry set in code. An unknown name
    /// leaves the mesh empty.
    const std::string& GetPrimitive() const { return _primitive; }
    void SetPrimitive(std::string name);

    const std::vector<Vector3>& Vertices() const;
    const std::vector<Vector3>& Normals() const;
    const std::vector<Vector2>& UV() const;
    const std::vector<std::int32_t>& Triangles() const;
    int VertexCount() const { return static_cast<int>(Vertices().size()); }
    int TriangleCount() const { return static_cast<int>(Triangles().size() / 3); }
    /// Replaces the geometry (and drops the shape name); bounds are recalculated.
    void SetGeometry(MeshGeometry geometry);
    void Clear() { SetGeometry({}); }

    /// Local space; empty at the origin for an empty mesh.
    const Bounds& GetBounds() const;

    /// Changes every time the geometry does, so that a copy of it elsewhere (the GPU's) knows when to refresh.
    std::uint32_t Revision() const {
        Ensure();
        return _revision;
    }

private:
    static const Reflect::Registrar _registration;

    /// Builds the named shape when the name changed since the last build (a loader sets the field directly).
    void Ensure() const;

    std::string _primitive;
    mutable std::string _builtFor;
    mutable MeshGeometry _geometry;
    mutable Bounds _bounds;
    mutable std::uint32_t _revision = 0;
};

} // namespace Engine
