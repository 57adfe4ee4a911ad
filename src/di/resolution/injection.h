// Which parameters can be injected, the Construct methods of component types, which components of a subtree
// get injected, and the pool of argument arrays every injection call borrows from.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/engine/core/scene_object.h"
#include "platform/reflect/object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Resolution {

class Injection {
public:
    using ArgumentsArray = std::vector<Reflect::Object*>;
    /// A component and how many levels below the injected object it sits (0 = on it).
    using AffectedComponent = std::pair<Engine::Component*, int>;
    /// Keeps a component that has no Construct method; null for none.
    using IsAffectedCondition = bool (*)(const Engine::Component* component);

    static constexpr const char* Constructor = "Construct";

    /// Public instance methods named "Construct" that return nothing: the type's own, then inherited ones.
    /// Kept per type for the rest of the run.
    static const std::vector<const Reflect::Method*>& GetConstructMethods(const Reflect::Type* type);
    /// Kept only when every parameter is injectable, so a refusal is checked again next time.
    static bool TryGetInjectableParameters(const Reflect::Method* method,
                                           const std::vector<Reflect::Parameter>*& parameters);
    /// True when every Construct method of the type has injectable parameters (true when it has none).
    static bool IsInjectable(const Reflect::Type* componentType);
    /// The distinct parameter types of all its Construct methods, in first-seen order.
    static std::vector<const Reflect::Type*> GetAllDependenciesOf(const Reflect::Type* componentType);

    /// Script components of `root` and below, stopping at (not into) children that carry a resolver.
    static std::vector<AffectedComponent>
    GetAffectedComponents(Engine::SceneObject* root, IsAffectedCondition isAffectedExtraCondition, int depth = 0);
    static void GetAffectedComponents(std::vector<AffectedComponent>* affectedComponents, Engine::SceneObject* root,
                                      IsAffectedCondition isAffectedExtraCondition, int depth = 0);
    /// False when the active part of the subtree holds more than one resolver; otherwise every script component
    /// of the subtree, inactive parts included, at depth 0.
    static bool TryGetAffectedComponentsFast(std::vector<AffectedComponent>* affectedComponents,
                                             Engine::SceneObject* root, IsAffectedCondition isAffectedExtraCondition);
    static bool IsAffected(const Engine::Component* component, IsAffectedCondition isAffectedExtraCondition);
    static bool HasAtLeastOneConstructor(const Engine::Component* component);
    /// Active resolvers on `root` and its active descendants, counted up to `limit`.
    static int CountActiveResolvers(const Engine::SceneObject* root, int limit);

    static void WarmUp(const Reflect::Type* type);
    static void WarmUp(const std::vector<const Reflect::Type*>* types);
    static void WarmUp(const Engine::SceneObject* sceneObject);

    static bool CacheIsEmpty();
    static void InvalidateCache();

    /// A reference type passed by value (not `out`, `in` or by reference).
    static bool IsInjectable(const Reflect::Parameter* parameter);
    static bool AreInjectable(const std::vector<Reflect::Parameter>* parameters);

    /// An array of `length` null elements, owned by the pool; give it back with `ReturnArgumentsArray`.
    static ArgumentsArray* RentArgumentsArray(std::size_t length);
    /// Clears the elements; an array already free is kept once.
    static void ReturnArgumentsArray(ArgumentsArray* array);
    static std::size_t FreeArgumentsArraysCount(std::size_t length);
};

/// Rents an argument array for the current scope.
class RentedArguments {
public:
    explicit RentedArguments(std::size_t length) : _array(Injection::RentArgumentsArray(length)) {}
    ~RentedArguments() { Injection::ReturnArgumentsArray(_array); }
    RentedArguments(const RentedArguments&) = delete;
    RentedArguments& operator=(const RentedArguments&) = delete;

    Injection::ArgumentsArray& operator*() const { return *_array; }

private:
    Injection::ArgumentsArray* _array;
};

} // namespace Corvane::DIFramework::Resolution
