// The base of components that stand for their object's entity.
#pragma once

#include "entities/i_entity.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::Entities {

class EntityIdBase : public Engine::Behaviour {
public:
    /// The entity on the same object, looked up once; throws InvalidOperationError when there is none.
    IEntity* Entity();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<IEntity> _entity;
};

} // namespace Corvane::Entities
