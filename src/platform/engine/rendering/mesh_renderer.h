// Mesh renderers: draw the mesh of the scene object's mesh filter with the renderer's materials.
#pragma once

#include "platform/engine/rendering/renderer.h"

namespace Engine {

class MeshRenderer final : public Renderer {
public:
    /// The mesh of the mesh filter on the same object, or null.
    Mesh* DrawnMesh() const override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Engine
