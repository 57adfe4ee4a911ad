// Skinned mesh renderers.
#include "platform/engine/rendering/skinned_mesh_renderer.h"

#include "platform/engine/core/transform.h"

namespace Engine {

// Adds a mesh, a root bone and a bone list to the base renderer, held as references and registered
// for reflection. GetRootBone also places the bounds, through BoundsSpace.
const Reflect::Registrar SkinnedMeshRenderer::_registration =
    Reflect::Class<SkinnedMeshRenderer>("Engine::SkinnedMeshRenderer")
        .Base<Renderer>()
        .Field("_mesh", &SkinnedMeshRenderer::_mesh)
        .Field("_rootBone", &SkinnedMeshRenderer::_rootBone)
        .Field("_bones", &SkinnedMeshRenderer::_bones);

// Falls back when the bone is unset or destroyed, so bounds still have a transform to follow.
Transform* SkinnedMeshRenderer::GetRootBone() const {
    Transform* root = _rootBone.Get();
    return root ? root : GetTransform();
}

std::vector<Transform*> SkinnedMeshRenderer::GetBones() const {
    std::vector<Transform*> out;
    out.reserve(_bones.size());
    // Null entries are kept so that positions still match the mesh's bone indices.
    for (const Ref<Transform>& b : _bones)
        out.push_back(b.Get());
    return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    _bones.assign(bones.begin(), bones.end());
}

} // namespace Engine
