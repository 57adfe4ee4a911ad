// An axis-aligned box in its object's local space.
#pragma once

#include "platform/engine/physics/collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    /// Full edge lengths in local space.
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;

private:
    static const Reflect::Registrar _registration;
    Vector3 _size = Vector3::One();
};

} // namespace Engine
