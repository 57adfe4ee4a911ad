// Mesh filters: the mesh a scene object's mesh renderer draws.
#pragma once

#include "platform/engine/core/component.h"
#include "platform/engine/rendering/mesh.h"

namespace Engine {

class MeshFilter final : public Component {
public:
    /// The asset itself; writing to it changes every filter that uses it.
    Mesh* GetSharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh);
    /// This filter's own copy of the mesh, made on first call (destroyed with the filter); null without a mesh.
    Mesh* GetMesh();

protected:
    void EngineDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void DropCopy();

    Ref<Mesh> _mesh;
    Ref<Mesh> _copy;
};

} // namespace Engine
