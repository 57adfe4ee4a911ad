// The facade's global look-ups, creation and injection.
#include "di/di.h"

#include <algorithm>

#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/resolution/poco_injection.h"
#include "di/resolution/resolution_by_source.h"
#include "di/resolution/resolver_pool.h"
#include "di/root_dependency_container.h"

namespace Corvane::DIFramework {

// Checks arguments, then hands each request to the resolution code, keeping no state of its own.
// Global look-ups go to ResolutionBySource with the Global flag alone, and Create passes that same
// look-up to PocoInjection as the supplier of constructor parameters. Inject holds a rented
// resolver for the length of one call.
bool Di::TryResolveGlobally(const Reflect::Type* type, Reflect::Object*& result) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // The callee reports which place answered; with Global as the only place asked, the value is
    // dropped.
    DependencySource actualSource = DependencySources::None;
    return Resolution::ResolutionBySource::TryResolveGlobally(DependencySource::Global, type, result, actualSource);
}

bool Di::CanBeResolvedGloballySafe(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    DependencySource actualSource = DependencySources::None;
    return Resolution::ResolutionBySource::CanBeResolvedGloballySafe(DependencySource::Global, type, actualSource);
}

std::vector<Reflect::Object*> Di::GetAllRegisteredExternalObjects() {
    std::vector<Reflect::Object*> all;
    std::vector<Reflect::Object*> objects;
    for (const Engine::Ref<RootDependencyContainer>& ref : RootDependencyContainer::Containers()) {
        RootDependencyContainer* container = ref.Get();
        if (!container)
            continue;
        // Emptied for each container so that the merge below sees this container's objects alone.
        objects.clear();
        container->GetAllRegisteredExternalObjects(&objects);
        // The linear search keeps first-seen order: containers giving [a, b] and [b, c] yield [a,
        // b, c].
        for (Reflect::Object* obj : objects)
            if (std::find(all.begin(), all.end(), obj) == all.end())
                all.push_back(obj);
    }
    return all;
}

std::unique_ptr<Reflect::Object> Di::Create(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // Refused before any constructor parameter is looked up, so a bad type triggers no resolution.
    if (type->IsAbstract() || type->IsInterface())
        throw Exceptions::ArgumentException(type->FullName() + " is abstract and thus cannot be instantiated.", "");
    return Resolution::PocoInjection::CreateInstance(type, [](const Reflect::Type& needed, Reflect::Object*& result) {
        return TryResolveGlobally(&needed, result);
    });
}

void Di::Inject(Engine::SceneObject* sceneObject, DependencySource dependencySource) {
    if (EngineUtils::IsNullOrEngineNull(sceneObject))
        throw Exceptions::ArgumentNullException("sceneObject");
    // A local, so its destructor runs even when Resolve throws.
    Resolution::RentedResolver resolver(sceneObject, dependencySource);
    resolver->Resolve();
}

void Di::Inject(Engine::SceneObject* sceneObject) {
    // All is 30, the sum of the four flags 2, 4, 8 and 16.
    Inject(sceneObject, DependencySources::All);
}

} // namespace Corvane::DIFramework
