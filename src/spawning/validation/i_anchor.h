// The root of a subtree that anchor look-ups search.
#pragma once

#include "platform/reflect/registration.h"

namespace Engine {
class SceneObject;
}

namespace Corvane::Validation {

class IAnchor {
public:
    virtual ~IAnchor() = default;
    virtual Engine::SceneObject* GetSceneObject() const = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Validation
