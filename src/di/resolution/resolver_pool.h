// The pool of run resolvers: unbounded, used as a stack, refusing double returns.
#pragma once

#include <memory>
#include <vector>

#include "di/resolution/cached_component_resolver.h"

namespace Corvane::DIFramework::Resolution {

class ResolverPool {
public:
    /// Owned by the pool; give it back with `Return`.
    static CachedComponentResolver* Rent(Engine::SceneObject* sceneObject, DependencySource dependencySource);
    /// Clears it; a resolver already free is kept once.
    static void Return(CachedComponentResolver* resolver);
    static std::size_t FreeCount();
};

/// Rents a resolver for the current scope and gives it back however the scope ends.
class RentedResolver {
public:
    RentedResolver(Engine::SceneObject* sceneObject, DependencySource dependencySource)
        : _resolver(ResolverPool::Rent(sceneObject, dependencySource)) {}
    ~RentedResolver() { ResolverPool::Return(_resolver); }
    RentedResolver(const RentedResolver&) = delete;
    RentedResolver& operator=(const RentedResolver&) = delete;

    CachedComponentResolver* operator->() const { return _resolver; }

private:
    CachedComponentResolver* _resolver;
};

} // namespace Corvane::DIFramework::Resolution
