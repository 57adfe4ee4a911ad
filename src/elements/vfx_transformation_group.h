// The effects one element brings.
#pragma once

#include <vector>

#include "elements/vfx_transformation_unit.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Evolution {
// Pairs an element with the effect units that belong to it. The controller finds a group by
// comparing AttachedElement, then walks Effects to switch units one by one against the share, or
// calls HideAll for the whole group.
class BasicElement;
} // namespace Core::Player::Evolution

namespace Core::Player::Transformation {

class VFXTransformationGroup final : public Engine::Behaviour {
public:
    Evolution::BasicElement* AttachedElement() const { return _attachedElement.Get(); }
    const std::vector<Engine::Ref<VFXTransformationUnit>>& Effects() const { return _effects; }

    void HideAll();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Evolution::BasicElement> _attachedElement;
    std::vector<Engine::Ref<VFXTransformationUnit>> _effects;
};

} // namespace Core::Player::Transformation
