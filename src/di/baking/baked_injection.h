// Injection and construction functions made ahead of time, one per exact type, used before reflection.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Baking {

/// The object for one parameter of `component`; raises `DependencyNotResolvedException` when nothing is found.
using ResolutionFunction = std::function<Reflect::Object*(Engine::Component* component, const Reflect::Type* type)>;
/// Calls every Construct method of the component with arguments from `resolutionFunction`.
using InjectionFunction =
    std::function<void(Engine::Component* component, const ResolutionFunction& resolutionFunction)>;
/// The object for one constructor parameter; raises `DependencyNotRegisteredException` when nothing supplies it.
using PocoResolutionFunction = std::function<Reflect::Object*(const Reflect::Type* type)>;
/// A new instance, owned by the caller.
using PocoInstantiationFunction =
    std::function<std::unique_ptr<Reflect::Object>(const PocoResolutionFunction& resolutionFunction)>;

class BakedInjection {
public:
    /// Stores or replaces.
    static void Bake(const Reflect::Type* type, InjectionFunction injectionFunction);
    static void Bake(const Reflect::Type* type, PocoInstantiationFunction instantiationFunction);

    /// Looks up the component's exact run-time type: a function stored for a base class is not used.
    static bool TryInject(Engine::Component* component, const ResolutionFunction& resolutionFunction);
    static bool TryInstantiate(const Reflect::Type* type, const PocoResolutionFunction& resolutionFunction,
                               std::unique_ptr<Reflect::Object>& instance);
    static bool IsInjectionBaked(const Reflect::Type* type);

    /// Bakes, from `type`'s registration, the functions the reflective paths would run: an injection function
    /// when it has Construct methods, an instantiation function when it is a concrete plain type with one
    /// injectable constructor.
    static void BakeFromReflection(const Reflect::Type* type);

    static void Clear();
    static std::size_t BakedInjectionFunctionsCount();
    static std::size_t BakedPocoInstantiationFunctionsCount();
};

} // namespace Corvane::DIFramework::Baking
