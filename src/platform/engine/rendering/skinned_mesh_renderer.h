// Skinned mesh renderers: a model's mesh drawn in the pose of its bones.
#pragma once

#include <vector>

#include "platform/engine/rendering/mesh.h"
#include "platform/engine/rendering/renderer.h"

namespace Engine {

class Transform;

/// Headless runs draw nothing, so the pose is only recorded: the bones are transforms of the model.
class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* GetSharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }
    /// The bone the mesh's bounds follow; the renderer's own transform when unset.
    Transform* GetRootBone() const;
    void SetRootBone(Transform* bone) { _rootBone = bone; }
    /// One per bone index of the mesh; null where a bone was destroyed.
    std::vector<Transform*> GetBones() const;
    void SetBones(const std::vector<Transform*>& bones);

    Mesh* DrawnMesh() const override { return _mesh.Get(); }
    Transform* BoundsSpace() const override { return GetRootBone(); }

private:
    static const Reflect::Registrar _registration;

    Ref<Mesh> _mesh;
    Ref<Transform> _rootBone;
    std::vector<Ref<Transform>> _bones;
};

} // namespace Engine
