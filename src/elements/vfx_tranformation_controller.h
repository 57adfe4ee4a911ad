// Shows the effects of the element that leads the evolution, up to its share, and hides the others'.
#pragma once

#include <vector>

#include "elements/vfx_transformation_group.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Transformation {

class VFXTranformationController final : public Engine::Behaviour {
public:
    /// Registers the element at 0 and hides its group; an element registered twice is refused (logged).
    void Initialize(Evolution::BasicElement* element);
    void UpdateVFX(Evolution::BasicElement* element, float value);

    /// Null when the element has no group.
    VFXTransformationGroup* GroupOf(const Evolution::BasicElement* element) const;

private:
    static const Reflect::Registrar _registration;

    struct Progress {
        Engine::Ref<Evolution::BasicElement> element;
        float value = 0.0f;
    };
    Progress* Find(const Evolution::BasicElement* element);

    std::vector<Engine::Ref<VFXTransformationGroup>> _vfxTransformationGroups;
    // In registration order; a level has a handful of elements, so a list beats a map.
    std::vector<Progress> _effectsProgress;
};

} // namespace Core::Player::Transformation
