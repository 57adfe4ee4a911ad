// The creature's growing body parts.
#include "elements/mesh_transformation_controller.h"

#include "elements/basic_element.h"
#include "platform/engine/core/scene_object.h"

namespace Core::Player::Transformation {

// Finds the body parts that belong to an element and passes its share on to their groups.
// `Initialize` picks the current element; while none is set, `UpdateMeshSizes` returns at once.
const Reflect::Registrar MeshTransformationController::_registration =
    Reflect::Class<MeshTransformationController>("Core::Player::Transformation::MeshTransformationController")
        .Base<Engine::Behaviour>()
        .Field("_meshTransformationElements", &MeshTransformationController::_meshTransformationElements)
        .Field("_currentElement", &MeshTransformationController::_currentElement);

void MeshTransformationController::Initialize(Evolution::BasicElement* element) {
    for (const Engine::Ref<MeshTransformationElement>& meshElement : _meshTransformationElements) {
        // Matched by pointer, not by name. Empty entries are skipped, and finding no match leaves
        // the previous current element in place.
        if (!meshElement || meshElement->ElementData() != element)
            continue;
        meshElement->GetSceneObject()->SetActive(true);
        _currentElement = meshElement;
    }
}

void MeshTransformationController::UpdateMeshSizes(float value) {
    MeshTransformationElement* current = _currentElement.Get();
    if (!current)
        return;
    const Evolution::BasicElement* element = current->ElementData();
    // A current element without element data has no name to compare, so its parts are still
    // resized.
    if (element && element->Name() == Evolution::BasicElement::LightName)
        return;
    for (const Engine::Ref<MeshTransformationGroup>& group : current->Groups())
        if (group)
            group->Resize(value);
}

} // namespace Core::Player::Transformation
