// Mesh filters.
#include "platform/engine/rendering/mesh_filter.h"

namespace Engine {

// Refers to a shared mesh until GetMesh swaps in a private copy; _copy records which mesh this
// filter has to destroy.
const Reflect::Registrar MeshFilter::_registration =
    Reflect::Class<MeshFilter>("Engine::MeshFilter").Base<Component>().Field("_mesh", &MeshFilter::_mesh);

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    // Assigning the filter's own copy back must not destroy it.
    if (mesh != _copy.Get())
        DropCopy();
    _mesh = mesh;
}

Mesh* MeshFilter::GetMesh() {
    Mesh* current = _mesh.Get();
    if (!current || current == _copy.Get())
        return current;
    Mesh* copy = Mesh::Instantiate(*current);
    _copy = copy;
    // GetSharedMesh now returns the copy as well, so edits to it are drawn.
    _mesh = copy;
    return copy;
}

void MeshFilter::EngineDestroy() {
    DropCopy();
}

void MeshFilter::DropCopy() {
    if (Mesh* copy = _copy.Get())
        Object::Destroy(copy);
    _copy.Reset();
}

} // namespace Engine
