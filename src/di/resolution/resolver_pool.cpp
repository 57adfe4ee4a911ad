// Renting and returning run resolvers.
#include "di/resolution/resolver_pool.h"

#include <algorithm>

#include "di/engine_utils.h"
#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Resolution {
namespace {

// Keeps run resolvers for reuse: `Rent` takes the one returned last, or creates one when none is
// free, and `Return` clears it and puts it back. `owned` holds each resolver ever created, while
// the two free lists hold plain pointers to those not in use. Both free lists must contain the
// same resolvers, so each change to one is matched in the other.
struct Pool {
    std::vector<std::unique_ptr<CachedComponentResolver>> owned;
    /// Used as a stack.
    std::vector<CachedComponentResolver*> freeResolvers;
    /// The same resolvers, sorted, so a double return is refused without allocating once warm.
    std::vector<CachedComponentResolver*> freeResolversSet;
};

Pool& GetPool() {
    static Pool pool;
    return pool;
}

} // namespace

CachedComponentResolver* ResolverPool::Rent(Engine::SceneObject* sceneObject, DependencySource dependencySource) {
    if (EngineUtils::IsNullOrEngineNull(sceneObject))
        throw Exceptions::ArgumentNullException("sceneObject");
    Pool& pool = GetPool();
    CachedComponentResolver* resolver = nullptr;
    if (!pool.freeResolvers.empty()) {
        resolver = pool.freeResolvers.back();
        pool.freeResolvers.pop_back();
        // Erases without checking the search result, relying on each pointer in the stack also
        // being in the sorted list.
        pool.freeResolversSet.erase(
            std::lower_bound(pool.freeResolversSet.begin(), pool.freeResolversSet.end(), resolver));
        resolver->Clear();
    } else {
        // Growing `owned` moves the smart pointers but not the resolvers, so pointers already
        // handed out stay valid.
        pool.owned.push_back(std::make_unique<CachedComponentResolver>());
        resolver = pool.owned.back().get();
    }
    resolver->SetSceneObject(sceneObject);
    resolver->SetDependencySource(dependencySource);
    return resolver;
}

void ResolverPool::Return(CachedComponentResolver* resolver) {
    if (!resolver)
        throw Exceptions::ArgumentNullException("resolver");
    resolver->Clear();
    Pool& pool = GetPool();
    // One search serves two purposes: it shows whether the resolver is already free, and if not,
    // `at` is the place that keeps the list sorted.
    auto at = std::lower_bound(pool.freeResolversSet.begin(), pool.freeResolversSet.end(), resolver);
    if (at != pool.freeResolversSet.end() && *at == resolver)
        return;
    pool.freeResolversSet.insert(at, resolver);
    pool.freeResolvers.push_back(resolver);
}

std::size_t ResolverPool::FreeCount() {
    return GetPool().freeResolvers.size();
}

} // namespace Corvane::DIFramework::Resolution
