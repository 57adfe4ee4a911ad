// Marks its object as the root of a subtree that anchor look-ups search.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "spawning/validation/i_anchor.h"

namespace Corvane::Validation {

class Anchor final : public Engine::Behaviour, public IAnchor {
public:
    Engine::SceneObject* GetSceneObject() const override { return Engine::Component::GetSceneObject(); }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Validation
