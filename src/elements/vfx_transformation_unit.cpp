// One switchable effect.
#include "elements/vfx_transformation_unit.h"

#include "platform/engine/core/scene_object.h"

namespace Core::Player::Transformation {

// Switches one effect by activating or deactivating the scene object it sits on. The degree is not
// checked here: the controller compares it with the share and calls SetShown with the outcome.
const Reflect::Registrar VFXTransformationUnit::_registration =
    Reflect::Class<VFXTransformationUnit>("Core::Player::Transformation::VFXTransformationUnit")
        .Base<Engine::Behaviour>()
        .Field("_inclusionDegree", &VFXTransformationUnit::_inclusionDegree);

void VFXTransformationUnit::SetShown(bool shown) {
    Engine::SceneObject* object = GetSceneObject();
    if (object->ActiveSelf() != shown)
        object->SetActive(shown);
}

} // namespace Core::Player::Transformation
