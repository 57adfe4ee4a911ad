// Registration of an element's body parts.
#include "elements/mesh_transformation_element.h"

#include "elements/basic_element.h"

namespace Core::Player::Transformation {

// Registers the two private members under their own names, so that reflection can reach them; the
// class has no setters for them.
const Reflect::Registrar MeshTransformationElement::_registration =
    Reflect::Class<MeshTransformationElement>("Core::Player::Transformation::MeshTransformationElement")
        .Base<Engine::Behaviour>()
        .Field("_groups", &MeshTransformationElement::_groups)
        .Field("_elementData", &MeshTransformationElement::_elementData);

} // namespace Core::Player::Transformation
