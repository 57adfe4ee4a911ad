// The base of entity components: a component that answers for the scene object it sits on.
#pragma once

#include "entities/i_entity.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::Entities {

class EntityBase : public Engine::Behaviour, public IEntity {
public:
    using IEntity::Get;
    using IEntity::GetMany;
    using IEntity::TryGet;

    Engine::SceneObject* GetSceneObject() const override { return Engine::Component::GetSceneObject(); }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
