// A pool spawner of effects of one authored effect type.
#pragma once

#include "spawning/effects/spawning/i_typed_effect_spawner.h"
#include "spawning/pooling/pool_spawner.h"

namespace Corvane::Effects::Spawning {

class TypedEffectPoolSpawner final : public Corvane::Spawning::Pooling::PoolSpawner<Effect>,
                                     public ITypedEffectSpawner {
public:
    EffectType* Type() const override { return _type.Get(); }
    void SetType(EffectType* type) { _type = type; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<EffectType> _type;
};

} // namespace Corvane::Effects::Spawning
