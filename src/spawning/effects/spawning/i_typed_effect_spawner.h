// Effect spawners, and effect spawners that say which type of effect they spawn.
#pragma once

#include "platform/reflect/registration.h"
#include "spawning/effects/effect.h"
#include "spawning/effects/effect_type.h"
#include "spawning/i_spawner.h"

namespace Corvane::Effects::Spawning {

using IEffectSpawner = Corvane::Spawning::ISpawner<Effect>;

class ITypedEffectSpawner : public virtual IEffectSpawner {
public:
    virtual EffectType* Type() const = 0;

private:
    static const Reflect::Registrar _registration;
};

class ITypedEffectSpawnerResolver {
public:
    virtual ~ITypedEffectSpawnerResolver() = default;
    virtual IEffectSpawner* Get(EffectType* effectType) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Effects::Spawning
