// Mesh renderers.
#include "platform/engine/rendering/mesh_renderer.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/rendering/mesh_filter.h"

namespace Engine {

// Looks up the mesh through the object's mesh filter on every call, so a replaced mesh or a
// private copy is picked up without any notification.
const Reflect::Registrar MeshRenderer::_registration =
    Reflect::Class<MeshRenderer>("Engine::MeshRenderer").Base<Renderer>();

Mesh* MeshRenderer::DrawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

} // namespace Engine
