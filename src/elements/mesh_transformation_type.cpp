// The mesh kind: the element's growing body parts.
#include "elements/mesh_transformation_type.h"

#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

// Ties one element to the mesh controller. Apply takes the controller from the delegator and
// registers the element with it, and UpdateTransformation then passes on each new share; without a
// controller, just the base class steps run.
void MeshTransformationType::Apply(PlayerTransformationDelegator* delegator) {
    BasicTransformationType::Apply(delegator);
    _changer = delegator ? delegator->MeshChanger() : nullptr;
    if (_changer)
        _changer->Initialize(InheritedElementData());
}

void MeshTransformationType::UpdateTransformation(float value) {
    BasicTransformationType::UpdateTransformation(value);
    if (_changer)
        _changer->UpdateMeshSizes(value);
}

} // namespace Core::Player::Transformation
