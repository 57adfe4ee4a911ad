// A sphere in its object's local space; the largest scale axis scales its radius.
#pragma once

#include "platform/engine/physics/collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;

private:
    static const Reflect::Registrar _registration;
    float _radius = 0.5f;
};

} // namespace Engine
