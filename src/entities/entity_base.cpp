// The base of entity components.
#include "entities/entity_base.h"

namespace Corvane::Entities {

// Registers the entity interface first, then the component base that lists both Behaviour and
// IEntity as its bases.
const Reflect::Registrar IEntity::_registration = Reflect::Class<IEntity>("Corvane::Entities::IEntity");
const Reflect::Registrar EntityBase::_registration =
    Reflect::Class<EntityBase>("Corvane::Entities::EntityBase").Base<Engine::Behaviour>().Base<IEntity>();

} // namespace Corvane::Entities
