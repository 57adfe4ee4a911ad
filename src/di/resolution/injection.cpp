// The parameter rule and the argument-array pool.
#include "di/resolution/injection.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/resolver.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework::Resolution {
namespace {

// Decides which components get injected and with what, starting from the Construct methods of a
// type. Those method lists feed the parameter check, the dependency lists and the test for
// affected components, which both subtree searches share. What has been looked up is held in
// function-local statics shared by the whole program, until InvalidateCache empties them. Argument
// arrays come from a pool that owns them throughout; renting merely takes one off its free list.
struct ArgumentsPool {
    std::vector<std::unique_ptr<Injection::ArgumentsArray>> owned;
    /// Free arrays by length, each list used as a stack.
    std::map<std::size_t, std::vector<Injection::ArgumentsArray*>> freeArgumentsArraysCache;
};

ArgumentsPool& Pool() {
    static ArgumentsPool pool;
    return pool;
}

// The parameter maps hold pointers into the Method objects themselves, so those must outlive the
// entries.
struct MethodCaches {
    std::unordered_map<const Reflect::Type*, std::vector<const Reflect::Method*>> constructMethods;
    /// Only methods whose parameters are all injectable.
    std::unordered_map<const Reflect::Method*, const std::vector<Reflect::Parameter>*> injectableParameters;
    /// Every method asked about, for reports.
    std::unordered_map<const Reflect::Method*, const std::vector<Reflect::Parameter>*> parameters;
};

MethodCaches& Caches() {
    static MethodCaches caches;
    return caches;
}

bool IsScriptComponent(const Engine::Component* component) {
    return Reflect::TypeOf<Engine::Behaviour>().IsInstance(component);
}

bool CarriesResolver(const Engine::SceneObject* sceneObject) {
    return sceneObject->GetComponent<Resolver>() != nullptr;
}

// Adds an object's own components before those of its children, depth first. The starting object
// is not tested for a resolver, since it is normally the one carrying it. From depth 0, a
// grandchild's components get depth 2.
void Walk(std::vector<Injection::AffectedComponent>* out, Engine::SceneObject* current,
          Injection::IsAffectedCondition condition, int depth) {
    for (Engine::Component* component : current->Components())
        if (IsScriptComponent(component) && Injection::IsAffected(component, condition))
            out->emplace_back(component, depth);
    Engine::Transform* transform = current->GetTransform();
    // The count is read again after each child: injecting may add or remove children.
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
        // Skips the child and everything below it, leaving that branch to its own resolver.
        if (CarriesResolver(child))
            continue;
        Walk(out, child, condition, depth + 1);
    }
}

} // namespace

// The returned reference survives later insertions, because unordered_map does not move its
// elements when it grows. InvalidateCache ends its life, so do not hold it across that call.
const std::vector<const Reflect::Method*>& Injection::GetConstructMethods(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    auto& cache = Caches().constructMethods;
    auto it = cache.find(type);
    if (it != cache.end())
        return it->second;
    std::vector<const Reflect::Method*> methods;
    type->Methods(Constructor, methods);
    // A null return type means the method returns nothing; the others are dropped. The list is
    // stored even when it ends up empty, so a type without Construct is searched just once.
    std::erase_if(methods, [](const Reflect::Method* m) { return m->returnType != nullptr; });
    return cache.emplace(type, std::move(methods)).first->second;
}

bool Injection::TryGetInjectableParameters(const Reflect::Method* method,
                                           const std::vector<Reflect::Parameter>*& parameters) {
    if (!method)
        throw Exceptions::ArgumentNullException("method");
    auto& cache = Caches().injectableParameters;
    auto it = cache.find(method);
    if (it != cache.end()) {
        parameters = it->second;
        return true;
    }
    if (!AreInjectable(&method->parameters)) {
        parameters = nullptr;
        return false;
    }
    parameters = &method->parameters;
    cache.emplace(method, parameters);
    return true;
}

// A single Construct method with an unsuitable parameter refuses the whole type, even if its other
// ones would do.
bool Injection::IsInjectable(const Reflect::Type* componentType) {
    if (!componentType)
        throw Exceptions::ArgumentNullException("componentType");
    for (const Reflect::Method* method : GetConstructMethods(componentType)) {
        const std::vector<Reflect::Parameter>* parameters = nullptr;
        if (!TryGetInjectableParameters(method, parameters))
            return false;
    }
    return true;
}

std::vector<const Reflect::Type*> Injection::GetAllDependenciesOf(const Reflect::Type* componentType) {
    if (!componentType)
        throw Exceptions::ArgumentNullException("componentType");
    std::vector<const Reflect::Type*> types;
    auto& cache = Caches().parameters;
    for (const Reflect::Method* method : GetConstructMethods(componentType)) {
        // Indexing inserts a null entry for a new method, and the reference lets the next
        // assignment fill that entry in place.
        const std::vector<Reflect::Parameter>*& parameters = cache[method];
        if (!parameters)
            parameters = &method->parameters;
        for (const Reflect::Parameter& p : *parameters)
            if (std::find(types.begin(), types.end(), p.type) == types.end())
                types.push_back(p.type);
    }
    return types;
}

std::vector<Injection::AffectedComponent>
Injection::GetAffectedComponents(Engine::SceneObject* root, IsAffectedCondition isAffectedExtraCondition, int depth) {
    std::vector<AffectedComponent> result;
    GetAffectedComponents(&result, root, isAffectedExtraCondition, depth);
    return result;
}

// Appends to the list without clearing it, so a caller that reuses a list must empty it first.
void Injection::GetAffectedComponents(std::vector<AffectedComponent>* affectedComponents, Engine::SceneObject* root,
                                      IsAffectedCondition isAffectedExtraCondition, int depth) {
    if (!affectedComponents)
        throw Exceptions::ArgumentNullException("affectedComponents");
    if (EngineUtils::IsNullOrEngineNull(root))
        throw Exceptions::ArgumentNullException("root");
    Walk(affectedComponents, root, isAffectedExtraCondition, depth);
}

int Injection::CountActiveResolvers(const Engine::SceneObject* root, int limit) {
    int count = 0;
    root->VisitHierarchy(false, [&](const Engine::SceneObject* o) {
        for (Engine::Component* c : o->Components())
            if (Reflect::TypeOf<Resolver>().IsInstance(c))
                ++count;
        // The limit is compared only after all components of an object are counted, so two
        // resolvers on one object give 2 even with a limit of 1.
        return count < limit;
    });
    return count;
}

bool Injection::TryGetAffectedComponentsFast(std::vector<AffectedComponent>* affectedComponents,
                                             Engine::SceneObject* root, IsAffectedCondition isAffectedExtraCondition) {
    if (!affectedComponents)
        throw Exceptions::ArgumentNullException("affectedComponents");
    if (EngineUtils::IsNullOrEngineNull(root))
        throw Exceptions::ArgumentNullException("root");
    // Counting to 2 is enough to tell a single resolver from several. Returning here leaves the
    // list untouched, so the caller can fill it with the full walk instead.
    if (CountActiveResolvers(root, 2) > 1)
        return false;
    root->VisitHierarchy(true, [&](const Engine::SceneObject* o) {
        // No depth is tracked on this path; callers that report depth need GetAffectedComponents.
        for (Engine::Component* component : o->Components())
            if (IsScriptComponent(component) && IsAffected(component, isAffectedExtraCondition))
                affectedComponents->emplace_back(component, 0);
        return true;
    });
    return true;
}

bool Injection::IsAffected(const Engine::Component* component, IsAffectedCondition isAffectedExtraCondition) {
    // Resolvers are never injected themselves, even if their type has a Construct method or the
    // extra condition would accept them.
    if (EngineUtils::IsNullOrEngineNull(component) || Reflect::TypeOf<Resolver>().IsInstance(component))
        return false;
    // The extra condition can only add components: one it turns down is still affected if it has a
    // Construct method.
    return (isAffectedExtraCondition && isAffectedExtraCondition(component)) || HasAtLeastOneConstructor(component);
}

bool Injection::HasAtLeastOneConstructor(const Engine::Component* component) {
    if (!component)
        throw Exceptions::ArgumentNullException("component");
    return !GetConstructMethods(&component->GetType()).empty();
}

void Injection::WarmUp(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    for (const Reflect::Method* method : GetConstructMethods(type)) {
        const std::vector<Reflect::Parameter>* parameters = nullptr;
        // The array is rented and returned at once, which leaves one of that length free. Two
        // methods with 2 parameters each share a single array, because the second rents what the
        // first gave back.
        if (TryGetInjectableParameters(method, parameters))
            RentedArguments warm(parameters->size());
        Caches().parameters.emplace(method, &method->parameters);
    }
}

void Injection::WarmUp(const std::vector<const Reflect::Type*>* types) {
    if (!types)
        throw Exceptions::ArgumentNullException("types");
    for (const Reflect::Type* type : *types)
        WarmUp(type);
}

// Covers the script components on this object only; its children are not visited.
void Injection::WarmUp(const Engine::SceneObject* sceneObject) {
    if (EngineUtils::IsNullOrEngineNull(sceneObject))
        throw Exceptions::ArgumentNullException("sceneObject");
    for (const Engine::Component* component : sceneObject->Components())
        if (IsScriptComponent(component))
            WarmUp(&component->GetType());
}

bool Injection::CacheIsEmpty() {
    const MethodCaches& caches = Caches();
    // Looks at the lengths known to the pool, not at free arrays: a length whose arrays are all
    // rented out still counts as cached.
    return caches.constructMethods.empty() && caches.injectableParameters.empty() && caches.parameters.empty() &&
           Pool().freeArgumentsArraysCache.empty();
}

void Injection::InvalidateCache() {
    MethodCaches& caches = Caches();
    caches.constructMethods.clear();
    caches.injectableParameters.clear();
    caches.parameters.clear();
    // Arrays rented right now stay owned; only the free ones go.
    ArgumentsPool& pool = Pool();
    // Erasing from owned destroys the array, so the free lists hold dangling pointers until the
    // clear below. An array rented during this call goes back into a fresh free list when
    // returned.
    for (auto& [length, free] : pool.freeArgumentsArraysCache)
        for (ArgumentsArray* array : free)
            std::erase_if(pool.owned, [array](const std::unique_ptr<ArgumentsArray>& a) { return a.get() == array; });
    pool.freeArgumentsArraysCache.clear();
}

bool Injection::IsInjectable(const Reflect::Parameter* parameter) {
    if (!parameter)
        throw Exceptions::ArgumentNullException("parameter");
    // The type is tested for null first because the value-type check dereferences it.
    return parameter->type && !parameter->type->IsValueType() && parameter->mode == Reflect::PassingMode::Value;
}

bool Injection::AreInjectable(const std::vector<Reflect::Parameter>* parameters) {
    if (!parameters)
        throw Exceptions::ArgumentNullException("parameters");
    return std::all_of(parameters->begin(), parameters->end(),
                       [](const Reflect::Parameter& p) { return IsInjectable(&p); });
}

Injection::ArgumentsArray* Injection::RentArgumentsArray(std::size_t length) {
    ArgumentsPool& pool = Pool();
    auto it = pool.freeArgumentsArraysCache.find(length);
    // A free array needs no clearing here, as its elements were set to null when it was returned.
    if (it != pool.freeArgumentsArraysCache.end() && !it->second.empty()) {
        ArgumentsArray* array = it->second.back();
        it->second.pop_back();
        return array;
    }
    pool.owned.push_back(std::make_unique<ArgumentsArray>(length, nullptr));
    return pool.owned.back().get();
}

void Injection::ReturnArgumentsArray(ArgumentsArray* array) {
    if (!array)
        throw Exceptions::ArgumentNullException("array");
    // Nulling the elements keeps a free array from holding on to pointers of the last call, and is
    // what lets the next renter rely on null elements.
    std::fill(array->begin(), array->end(), nullptr);
    // The current size picks the free list, so a renter must not resize the array: one rented with
    // 2 elements and grown to 3 would be filed under 3.
    auto& free = Pool().freeArgumentsArraysCache[array->size()];
    if (std::find(free.begin(), free.end(), array) == free.end())
        free.push_back(array);
}

std::size_t Injection::FreeArgumentsArraysCount(std::size_t length) {
    auto& cache = Pool().freeArgumentsArraysCache;
    // Uses find rather than indexing, because indexing would add the length and make CacheIsEmpty
    // return false.
    auto it = cache.find(length);
    return it == cache.end() ? 0 : it->second.size();
}

} // namespace Corvane::DIFramework::Resolution
