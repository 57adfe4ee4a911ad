// Finds the spawner of an effect type among the spawners on its object and active children.
#pragma once

#include <unordered_map>

#include "platform/engine/core/behaviour.h"
#include "spawning/effects/spawning/i_typed_effect_spawner.h"

namespace Corvane::Effects::Spawning {

class TypedEffectSpawnerResolver final : public Engine::Behaviour, public ITypedEffectSpawnerResolver {
public:
    /// Throws ArgumentError when no spawner of that type was found on wake-up, ArgumentNullError ("effectType")
    /// for none.
    IEffectSpawner* Get(EffectType* effectType) override;

    /// A second spawner of a type already seen is an error (logged); the first one stays.
    void Awake() override;

private:
    static const Reflect::Registrar _registration;

    std::unordered_map<const EffectType*, Engine::Ref<ITypedEffectSpawner>> _spawners;
};

} // namespace Corvane::Effects::Spawning
