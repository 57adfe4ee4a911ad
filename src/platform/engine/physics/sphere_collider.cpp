// Sphere colliders.
#include "platform/engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/bullet_proxies.h"

namespace Engine {

// Turns a local radius and the object's scale into a Bullet sphere, and calls ShapeChanged after a
// new radius is stored.
const Reflect::Registrar SphereCollider::_registration =
    Reflect::Class<SphereCollider>("Engine::SphereCollider").Base<Collider>().Field("radius", &SphereCollider::_radius);

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 s) const {
    // A sphere cannot stretch per axis: radius 0.5 at scale (1, -3, 2) gives 0.5 * 3 = 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return std::make_unique<btSphereShape>(std::fabs(_radius) * scale);
}

} // namespace Engine
