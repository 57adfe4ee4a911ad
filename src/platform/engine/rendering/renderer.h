// The base of everything drawn: an ordered list of materials, shared or copied for this renderer alone.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/rendering/material.h"

namespace Engine {

class Mesh;

/// Shared materials are the assets themselves: writing to one changes every renderer that uses it. The
/// non-shared accessors replace a slot's material by this renderer's own copy on first access, then keep
/// returning that copy; the copies are destroyed with the renderer or when their slot is replaced.
class Renderer : public Component {
public:
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Slot 0, or null when there are no slots (or its material was destroyed).
    Material* SharedMaterial() const;
    /// One entry per slot, null where a material was destroyed.
    std::vector<Material*> SharedMaterials() const;
    /// Replaces slot 0 (making one slot when there are none).
    void SetSharedMaterial(Material* material);
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    /// The shared material of a slot without copying the list; null out of range or where it was destroyed.
    Material* SharedMaterialAt(int index) const;

    /// Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& AllRenderers();

    /// This renderer's copy of a slot's material; null for a slot out of range or an empty one.
    Material* GetMaterial(int index = 0);
    /// Copies every slot that is not yet this renderer's own.
    std::vector<Material*> Materials();

    /// The drawn mesh, or null.
    virtual Mesh* DrawnMesh() const { return nullptr; }
    /// World space: the drawn mesh's bounds through `BoundsSpace()`; empty at its position without a mesh.
    Bounds GetBounds() const;
    /// The transform the mesh's bounds are placed by; the renderer's own.
    virtual Transform* BoundsSpace() const { return GetTransform(); }

protected:
    Renderer() = default;
    bool EngineEnabled() const override { return _enabled; }
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

private:
    static const Reflect::Registrar _registration;

    bool IsOwnCopy(const Material* material) const;
    void DropCopiesNotIn(const std::vector<Material*>& kept);

    bool _enabled = true;
    std::vector<Ref<Material>> _materials;
    std::vector<Ref<Material>> _copies;
};

} // namespace Engine
