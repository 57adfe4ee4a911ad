// The base of components that stand for their object's entity.
#include "entities/entity_id_base.h"

#include "entities/errors.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::Entities {

// Finds the IEntity beside this component on the first request and keeps it in `_entity`, so later
// calls skip the component search.
const Reflect::Registrar EntityIdBase::_registration =
    Reflect::Class<EntityIdBase>("Corvane::Entities::EntityIdBase").Base<Engine::Behaviour>();

IEntity* EntityIdBase::Entity() {
    // An empty reference falls through to a new search; a failed search stores nothing, so the
    // next call tries again.
    if (IEntity* cached = _entity.Get())
        return cached;
    auto* entity = GetComponent<IEntity>();
    if (!entity)
        throw InvalidOperationError(ToString() + " does not have an entity attached.");
    _entity = entity;
    return entity;
}

} // namespace Corvane::Entities
