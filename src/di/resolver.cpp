// A resolver's one run: effective sources, a pooled run over the subtree, then removing itself.
#include "di/resolver.h"

#include <exception>

#include "di/di_settings.h"
#include "di/resolution/resolver_pool.h"
#include "platform/engine/core/debug.h"

namespace Corvane::DIFramework {

// Runs the injection of one scene object's subtree at most once. Waking up and an
// `EnsureInitialized` call from outside both lead to `Resolve`, and whichever comes first does the
// work. `Resolve` rents a pooled resolver for its scene object and effective sources, runs it, and
// then removes this component if so configured.
const Reflect::Registrar Resolver::_registration =
    Reflect::Class<Resolver>("Corvane::DIFramework::Resolver")
        .Base<Engine::Behaviour>()
        .Base<IInitializable>()
        .Base<IResolver>()
        .Base<Containers::IShowIconInHierarchy>()
        .ExecutionOrder(-1000)
        .OnePerObject()
        .Field("_overrideDependencySource", &Resolver::_overrideDependencySource)
        .Field("_dependencySource", &Resolver::_dependencySource)
        .Field("_destroyWhenFinished", &Resolver::_destroyWhenFinished);

void Resolver::Awake() {
    try {
        Resolve();
    } catch (const std::exception& e) {
        // Only this path turns an error into a log entry; a caller of `EnsureInitialized` or
        // `Resolve` gets the exception itself.
        Engine::Debug::LogError(e.what(), this);
    }
}

void Resolver::EnsureInitialized() {
    Resolve();
}

DependencySource Resolver::EffectiveDependencySource() const {
    if (_overrideDependencySource)
        return _dependencySource;
    DiSettings* settings = nullptr;
    // Without a settings instance, every source is searched.
    return DiSettings::TryGetInstance(settings) ? settings->DefaultDependencySource() : DependencySources::All;
}

void Resolver::Resolve() {
    if (_resolved)
        return;
    // Stays set when the run throws, so a later call returns at once and does not inject part of
    // the subtree twice.
    _resolved = true;
    {
        // The inner block gives the resolver back to the pool before this component asks for its
        // own destruction.
        Resolution::RentedResolver resolver(GetSceneObject(), EffectiveDependencySource());
        resolver->Resolve();
    }
    // Reached only after a run without an exception; a failed resolver stays on its object.
    if (_destroyWhenFinished)
        Engine::Object::Destroy(this);
}

bool Resolver::CanBeResolvedSafe(Engine::Component* component, const Reflect::Type* type,
                                 DependencySource& actualSource) {
    // Rents a resolver of its own and leaves `_resolved` alone, so asking neither needs nor
    // triggers the run.
    Resolution::RentedResolver resolver(GetSceneObject(), EffectiveDependencySource());
    return resolver->CanBeResolvedSafe(component, type, actualSource);
}

} // namespace Corvane::DIFramework
