// Collecting a subtree's components and injecting them, with a cache of what the run has found.
#include "di/resolution/cached_component_resolver.h"

#include "di/di_settings.h"
#include "di/engine_utils.h"
#include "di/exceptions/dependency_not_resolved_exception.h"
#include "di/exceptions/errors.h"
#include "di/exceptions/not_injectable_exception.h"
#include "di/resolution/resolution_by_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"

namespace Corvane::DIFramework::Resolution {
namespace {

// Runs one injection over a subtree: it picks the affected components, then injects them in order,
// through a baked function where there is one and otherwise by reflection. Both ways obtain
// arguments from the same two-argument Resolve, which consults the run's cache before searching
// the sources. The scene object must be set before a run. A failure disables the failed component
// and the later ones, and the cache is emptied either way.
bool UseBakedData() {
    DiSettings* settings = nullptr;
    return DiSettings::TryGetInstance(settings) && settings->UseBakedData();
}

/// Empties the run's cache however the run ends.
struct CacheClearer {
    TypedCache& cache;
    ~CacheClearer() { cache.Clear(); }
};

} // namespace

// The function captures this, so it is valid only for this very object; copying the resolver would
// leave the copy calling the original.
CachedComponentResolver::CachedComponentResolver()
    : _resolutionFunction(
          [this](Engine::Component* component, const Reflect::Type* type) { return Resolve(component, type); }) {}

// Lets a run on baked data keep component types that have baked injection but no Construct method.
bool CachedComponentResolver::BakedIsAffected(const Engine::Component* component) {
    return Baking::BakedInjection::IsInjectionBaked(&component->GetType());
}

void CachedComponentResolver::Resolve() {
    if (EngineUtils::IsNullOrEngineNull(_sceneObject))
        throw Exceptions::InvalidOperationException("The resolver has no scene object to inject.");
    // Declared before any step that can throw, so that results of this run cannot leak into the
    // next one.
    CacheClearer clearer{_cache};
    _affectedComponents.clear();
    const bool useBakedData = UseBakedData();
    Injection::IsAffectedCondition condition = useBakedData ? _bakedIsAffectedExtraCondition : nullptr;
    // The fast attempt returns false before adding anything, so the full walk starts from a list
    // that is still empty.
    if (!Injection::TryGetAffectedComponentsFast(&_affectedComponents, _sceneObject, condition))
        Injection::GetAffectedComponents(&_affectedComponents, _sceneObject, condition);

    for (std::size_t i = 0; i < _affectedComponents.size(); ++i) {
        // Components before index i keep what they received. If index 2 of 5 fails, 2, 3 and 4 are
        // disabled, and the exception then goes on to the caller.
        try {
            Inject(_affectedComponents[i].first, useBakedData);
        } catch (...) {
            DisableFrom(i);
            throw;
        }
    }
}

void CachedComponentResolver::Inject(Engine::Component* component, bool useBakedData) {
    if (useBakedData && Baking::BakedInjection::TryInject(component, _resolutionFunction))
        return;
    for (const Reflect::Method* method : Injection::GetConstructMethods(&component->GetType())) {
        const std::vector<Reflect::Parameter>* parameters = nullptr;
        // Checked before any argument of this method is looked up. Construct methods handled
        // earlier in the loop have already run by then.
        if (!Injection::TryGetInjectableParameters(method, parameters))
            throw Exceptions::NotInjectableException(component, Injection::Constructor);
        // The scope gives the array back even when a lookup or the call throws.
        RentedArguments arguments(parameters->size());
        for (std::size_t i = 0; i < parameters->size(); ++i)
            (*arguments)[i] = Resolve(component, (*parameters)[i].type);
        method->invoke(component, *arguments);
    }
}

void CachedComponentResolver::DisableFrom(std::size_t failed) {
    // The failing component and every later one of the run never received their collaborators: none of them may
    // start or update as if they had. The caller reports the error itself; the later ones get a warning each.
    for (std::size_t i = failed; i < _affectedComponents.size(); ++i) {
        auto* behaviour = dynamic_cast<Engine::Behaviour*>(_affectedComponents[i].first);
        // Covers both a failed cast and a behaviour that is engine-null by now.
        if (EngineUtils::IsNullOrEngineNull(behaviour))
            continue;
        behaviour->SetEnabled(false);
        if (i != failed)
            Engine::Debug::LogWarning(behaviour->ToString() + ": disabled, an earlier injection of its run failed",
                                      behaviour);
    }
}

Reflect::Object* CachedComponentResolver::Resolve(Engine::Component* component, const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    Reflect::Object* result = nullptr;
    // A hit skips the source search altogether.
    if (_cache.TryGet(type, result))
        return result;
    DependencySource actualSource = DependencySources::None;
    if (!ResolutionBySource::TryResolve(_dependencySource, ResolutionContext{_sceneObject, component}, type, result,
                                        actualSource))
        throw Exceptions::DependencyNotResolvedException(component, type);
    // What sits on the asking component's own object is never shared with the rest of the run.
    if (actualSource != DependencySource::Local) {
        Reflect::Object* existing = nullptr;
        _cache.TryRegister(result, existing);
    }
    return result;
}

// Neither reads nor fills the run's cache, so asking has no effect on a later run.
bool CachedComponentResolver::CanBeResolvedSafe(Engine::Component* component, const Reflect::Type* type,
                                                DependencySource& actualSource) {
    return ResolutionBySource::CanBeResolvedSafe(_dependencySource, ResolutionContext{_sceneObject, component}, type,
                                                 actualSource);
}

// The dependency source is left as last set; whoever uses the resolver next must set its own.
void CachedComponentResolver::Clear() {
    _sceneObject = nullptr;
    _cache.Clear();
    _affectedComponents.clear();
}

} // namespace Corvane::DIFramework::Resolution
