// One injection run over a subtree: collects the components, finds each Construct parameter and calls them.
#pragma once

#include <cstddef>
#include <vector>

#include "di/baking/baked_injection.h"
#include "di/i_resolver.h"
#include "di/resolution/injection.h"
#include "di/typed_cache.h"

namespace Corvane::DIFramework::Resolution {

/// Rented from `ResolverPool`; what it caches lives only for one run.
class CachedComponentResolver final : public IResolver {
public:
    CachedComponentResolver();
    CachedComponentResolver(const CachedComponentResolver&) = delete;
    CachedComponentResolver& operator=(const CachedComponentResolver&) = delete;

    /// The object whose subtree is injected.
    Engine::SceneObject* GetSceneObject() const { return _sceneObject; }
    void SetSceneObject(Engine::SceneObject* sceneObject) { _sceneObject = sceneObject; }
    DependencySource GetDependencySource() const { return _dependencySource; }
    void SetDependencySource(DependencySource source) { _dependencySource = source; }

    void Resolve() override;
    /// The value of one parameter; raises `DependencyNotResolvedException` when it is found nowhere.
    Reflect::Object* Resolve(Engine::Component* component, const Reflect::Type* type);
    bool CanBeResolvedSafe(Engine::Component* component, const Reflect::Type* type,
                           DependencySource& actualSource) override;
    void Clear();

private:
    static bool BakedIsAffected(const Engine::Component* component);
    void Inject(Engine::Component* component, bool useBakedData);
    /// Disables the affected components from index `failed` on, the ones a failed run left without collaborators.
    void DisableFrom(std::size_t failed);

    Engine::SceneObject* _sceneObject = nullptr;
    DependencySource _dependencySource = DependencySources::All;
    /// Bound to this resolver's `Resolve(component, type)` once; baked functions call it.
    Baking::ResolutionFunction _resolutionFunction;
    Injection::IsAffectedCondition _bakedIsAffectedExtraCondition = &BakedIsAffected;
    TypedCache _cache;
    std::vector<Injection::AffectedComponent> _affectedComponents;
};

} // namespace Corvane::DIFramework::Resolution
