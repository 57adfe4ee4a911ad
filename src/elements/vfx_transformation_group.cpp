// An element's effect group.
#include "elements/vfx_transformation_group.h"

#include "elements/basic_element.h"

namespace Core::Player::Transformation {

// Gives the effect controller one call to switch off an element's effects. The element and its
// effect list are registered as reflected fields, and no method here changes them.
const Reflect::Registrar VFXTransformationGroup::_registration =
    Reflect::Class<VFXTransformationGroup>("Core::Player::Transformation::VFXTransformationGroup")
        .Base<Engine::Behaviour>()
        .Field("_attachedElement", &VFXTransformationGroup::_attachedElement)
        .Field("_effects", &VFXTransformationGroup::_effects);

// Skips empty list entries, and leaves units that are already off untouched through SetShown's own
// check.
void VFXTransformationGroup::HideAll() {
    for (const Engine::Ref<VFXTransformationUnit>& unit : _effects)
        if (unit)
            unit->SetShown(false);
}

} // namespace Core::Player::Transformation
