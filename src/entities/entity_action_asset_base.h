// The base of authored assets that do something to an entity.
#pragma once

#include "entities/i_entity.h"
#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Corvane::Entities {

class EntityActionAssetBase : public Engine::DataAsset {
public:
    /// Throws ArgumentNullError ("entity") for a missing entity.
    void Invoke(IEntity* entity);

protected:
    virtual void InvokeFor(IEntity* entity) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
