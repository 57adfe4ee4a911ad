// The base of authored assets that do something to an entity.
#include "entities/entity_action_asset_base.h"

#include "entities/errors.h"

namespace Corvane::Entities {

const Reflect::Registrar EntityActionAssetBase::_registration =
    Reflect::Class<EntityActionAssetBase>("Corvane::Entities::EntityActionAssetBase").Base<Engine::DataAsset>();

void EntityActionAssetBase::Invoke(IEntity* entity) {
    if (!entity)
        throw ArgumentNullError("entity");
    InvokeFor(entity);
}

} // namespace Corvane::Entities
