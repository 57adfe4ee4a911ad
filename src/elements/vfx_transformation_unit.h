// One effect object of an element's effect group.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Transformation {

class VFXTransformationUnit final : public Engine::Behaviour {
public:
    /// The element share (0 to 1) from which the effect is on.
    float InclusionDegree() const { return _inclusionDegree; }
    /// Touches the object only when its active state differs.
    void SetShown(bool shown);

private:
    static const Reflect::Registrar _registration;

    float _inclusionDegree = 0.0f;
};

} // namespace Core::Player::Transformation
