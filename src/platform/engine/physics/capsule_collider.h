// A capsule standing along its object's local y axis.
#pragma once

#include "platform/engine/physics/collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// Total height, caps included; never less than twice the radius in effect.
    float Height() const { return _height; }
    void SetHeight(float height);

    std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const override;

private:
    static const Reflect::Registrar _registration;
    float _radius = 0.5f;
    float _height = 2.0f;
};

} // namespace Engine
