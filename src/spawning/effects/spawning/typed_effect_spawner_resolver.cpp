// Finds the spawner of an effect type among the spawners on its object and active children.
#include "spawning/effects/spawning/typed_effect_spawner_resolver.h"

#include <vector>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "spawning/effects/spawning/typed_effect_pool_spawner.h"
#include "spawning/errors.h"

namespace Corvane::Effects::Spawning {

namespace {
using EffectPoolSpawner = Corvane::Spawning::Pooling::PoolSpawner<Effect>;

// Registers the effect spawner types and maps each effect type to its spawner. Awake builds the
// map once and Get only reads it, so a spawner added or activated later is not found. The map
// holds engine references rather than plain pointers, which lets Get notice a spawner that has
// since been destroyed.
[[maybe_unused]] const Reflect::Registrar effectSpawnerRegistrations[] = {
    Reflect::Class<IEffectSpawner>("Corvane::Spawning::ISpawner<Corvane::Effects::Effect>"),
    Reflect::Class<EffectPoolSpawner>("Corvane::Spawning::Pooling::PoolSpawner<Corvane::Effects::Effect>")
        .Base<Engine::Behaviour>()
        .Base<IEffectSpawner>(),
};
} // namespace

const Reflect::Registrar ITypedEffectSpawner::_registration =
    Reflect::Class<ITypedEffectSpawner>("Corvane::Effects::Spawning::ITypedEffectSpawner").Base<IEffectSpawner>();
const Reflect::Registrar ITypedEffectSpawnerResolver::_registration =
    Reflect::Class<ITypedEffectSpawnerResolver>("Corvane::Effects::Spawning::ITypedEffectSpawnerResolver");
const Reflect::Registrar TypedEffectPoolSpawner::_registration =
    Reflect::Class<TypedEffectPoolSpawner>("Corvane::Effects::Spawning::TypedEffectPoolSpawner")
        .Base<EffectPoolSpawner>()
        .Base<ITypedEffectSpawner>()
        .Field("_type", &TypedEffectPoolSpawner::_type);
const Reflect::Registrar TypedEffectSpawnerResolver::_registration =
    Reflect::Class<TypedEffectSpawnerResolver>("Corvane::Effects::Spawning::TypedEffectSpawnerResolver")
        .Base<Engine::Behaviour>()
        .Base<ITypedEffectSpawnerResolver>();

void TypedEffectSpawnerResolver::Awake() {
    std::vector<ITypedEffectSpawner*> found;
    // The false leaves out spawners on inactive children, so these count as not registered.
    GetComponentsInChildren(found, false);
    for (ITypedEffectSpawner* spawner : found) {
        // A spawner with no type set is stored under the null key, which Get cannot reach because
        // it rejects null; a second such spawner is logged as a duplicate.
        const EffectType* type = spawner->Type();
        // try_emplace leaves an existing entry untouched: with two spawners of one type, the first
        // one found keeps serving it and the second is only logged.
        if (!_spawners.try_emplace(type, spawner).second)
            Engine::Debug::LogError("An item with the same key has already been added. Key: " +
                                        (type ? type->ToString() : std::string("null")),
                                    this);
    }
}

IEffectSpawner* TypedEffectSpawnerResolver::Get(EffectType* effectType) {
    // Checked before the lookup because the error message below calls ToString on the type.
    if (!effectType)
        throw Corvane::Spawning::ArgumentNullError("effectType");
    auto it = _spawners.find(effectType);
    // An unknown type and a destroyed spawner both end up as null here and give the same error.
    ITypedEffectSpawner* spawner = it == _spawners.end() ? nullptr : it->second.Get();
    if (!spawner)
        throw Corvane::Spawning::ArgumentError("Spawner of effects of type " + effectType->ToString() +
                                               " is not registered.");
    return spawner;
}

} // namespace Corvane::Effects::Spawning
