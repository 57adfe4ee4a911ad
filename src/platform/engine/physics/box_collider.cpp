// Box colliders.
#include "platform/engine/physics/box_collider.h"

#include <cmath>

#include "platform/engine/physics/bullet_proxies.h"

namespace Engine {

const Reflect::Registrar BoxCollider::_registration =
    Reflect::Class<BoxCollider>("Engine::BoxCollider").Base<Collider>().Field("size", &BoxCollider::_size);

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 s) const {
    Vector3 half(std::fabs(_size.x * s.x) * 0.5f, std::fabs(_size.y * s.y) * 0.5f, std::fabs(_size.z * s.z) * 0.5f);
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside small boxes only partly; a zero margin keeps the box exact.
    box->setMargin(0);
    return box;
}

} // namespace Engine
