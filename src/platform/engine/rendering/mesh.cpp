// Mesh assets.
#include "platform/engine/rendering/mesh.h"

namespace Engine {
namespace {

// Holds geometry that is either set directly or built on demand from a shape name. Ensure compares
// the name with the one last built and, when they differ, replaces geometry and bounds; the
// geometry getters call it first, so a name written straight into the field takes effect on the
// next read. SetGeometry clears both names, which makes them match and protects the given data
// from a rebuild. Both paths raise the revision.
Bounds BoundsOf(const std::vector<Vector3>& vertices) {
    if (vertices.empty())
        return {};
    // Starting from a vertex instead of the origin keeps the box of an off-centre mesh from
    // stretching to the origin.
    Bounds b(vertices.front(), Vector3::Zero());
    for (const Vector3& v : vertices)
        b.Encapsulate(v);
    return b;
}

const Reflect::Registrar primitiveType = Reflect::Class<PrimitiveType>("Engine::PrimitiveType")
                                             .Value("Cube", PrimitiveType::Cube)
                                             .Value("Sphere", PrimitiveType::Sphere)
                                             .Value("Capsule", PrimitiveType::Capsule)
                                             .Value("Cylinder", PrimitiveType::Cylinder)
                                             .Value("Plane", PrimitiveType::Plane)
                                             .Value("Quad", PrimitiveType::Quad);

} // namespace

const Reflect::Registrar Mesh::_registration =
    Reflect::Class<Mesh>("Engine::Mesh").Base<DataAsset>().Field("_primitive", &Mesh::_primitive);

Mesh* Mesh::CreatePrimitive(PrimitiveType type) {
    Mesh* mesh = Object::New<Mesh>();
    mesh->SetName(PrimitiveMesh::Name(type));
    mesh->SetPrimitive(PrimitiveMesh::Name(type));
    return mesh;
}

Mesh* Mesh::Instantiate(const Mesh& source) {
    Mesh* mesh = Object::New<Mesh>();
    mesh->SetName(source.GetName() + " (Instance)");
    if (!source._primitive.empty()) {
        // Only the name is copied; the new mesh builds the shape for itself.
        mesh->SetPrimitive(source._primitive);
    } else {
        // The source's shape name may have been cleared since its last build, so its old geometry
        // has to be dropped before copying.
        source.Ensure();
        mesh->SetGeometry(source._geometry);
    }
    return mesh;
}

void Mesh::SetPrimitive(std::string name) {
    if (name.empty()) {
        SetGeometry({});
        return;
    }
    _primitive = std::move(name);
    // Setting the same name again finds it already built and leaves geometry and revision alone.
    Ensure();
}

void Mesh::SetGeometry(MeshGeometry geometry) {
    _primitive.clear();
    // If this kept "Cube" while the shape name is empty, the next Ensure would see a difference
    // and replace the new geometry with an empty one.
    _builtFor.clear();
    _geometry = std::move(geometry);
    _bounds = BoundsOf(_geometry.vertices);
    ++_revision;
}

void Mesh::Ensure() const {
    if (_primitive == _builtFor)
        return;
    // A shape name cleared after a build leaves the mesh empty, as an unknown name does.
    _builtFor = _primitive;
    auto type = PrimitiveMesh::FromName(_primitive);
    // An unknown name is remembered as built too, so it is looked up once and not on every read.
    _geometry = type ? PrimitiveMesh::Build(*type) : MeshGeometry{};
    _bounds = BoundsOf(_geometry.vertices);
    ++_revision;
}

const std::vector<Vector3>& Mesh::Vertices() const {
    Ensure();
    return _geometry.vertices;
}
const std::vector<Vector3>& Mesh::Normals() const {
    Ensure();
    return _geometry.normals;
}
const std::vector<Vector2>& Mesh::UV() const {
    Ensure();
    return _geometry.uv;
}
const std::vector<std::int32_t>& Mesh::Triangles() const {
    Ensure();
    return _geometry.triangles;
}
const Bounds& Mesh::GetBounds() const {
    Ensure();
    return _bounds;
}

} // namespace Engine
