// Growth of one body part.
#include "elements/mesh_transformation_group.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::Player::Transformation {

// Scales one body part to a fraction of the size it had at `Awake`, the curve turning each new
// share into that fraction.
const Reflect::Registrar MeshTransformationGroup::_registration =
    Reflect::Class<MeshTransformationGroup>("Core::Player::Transformation::MeshTransformationGroup")
        .Base<Engine::Behaviour>()
        .Field("Curve", &MeshTransformationGroup::Curve)
        .Field("_timeToChange", &MeshTransformationGroup::_timeToChange)
        .Field("_maxSize", &MeshTransformationGroup::_maxSize);

void MeshTransformationGroup::Awake() {
    Engine::Transform* transform = GetTransform();
    // Read before the scale is zeroed; the other way round the full size would be zero and nothing
    // could grow.
    _maxSize = transform->LocalScale();
    transform->SetLocalScale(Engine::Vector3::Zero());
}

void MeshTransformationGroup::OnDestroy() {
    _currentAnimation.Kill();
}

void MeshTransformationGroup::Resize(float value) {
    _currentAnimation.Kill();
    // The target is taken from the full size, not the present one: a full size of 2 and a curve
    // value of 0.5 give 1.
    _currentAnimation = Tween::Tweens::Scale(GetTransform(), _maxSize * Curve.Evaluate(value), _timeToChange);
}

} // namespace Core::Player::Transformation
