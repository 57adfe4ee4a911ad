// Capsule colliders.
#include "platform/engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/bullet_proxies.h"

namespace Engine {

// Describes a capsule by radius and total height and turns it into a Bullet shape for a given
// object scale. The setters only store the value and mark the shape as outdated; `BuildShape`
// makes a new one later.
const Reflect::Registrar CapsuleCollider::_registration = Reflect::Class<CapsuleCollider>("Engine::CapsuleCollider")
                                                              .Base<Collider>()
                                                              .Field("radius", &CapsuleCollider::_radius)
                                                              .Field("height", &CapsuleCollider::_height);

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 s) const {
    // The cross-section has to stay round, so the larger of the x and z scales wins. Radius 0.5
    // and height 2 at scale (2, 1, 3) give radius 1.5; the straight part, 2 - 3, is clamped to 0
    // and a sphere remains.
    float radius = std::fabs(_radius) * std::max(std::fabs(s.x), std::fabs(s.z));
    float height = std::fabs(_height * s.y);
    // Bullet's height is the straight part between the two caps.
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}

} // namespace Engine
