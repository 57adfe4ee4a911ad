// The registry of baked functions and the generator that bakes a type from its registration.
#include "di/baking/baked_injection.h"

#include <unordered_map>

#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/exceptions/not_injectable_exception.h"
#include "di/resolution/injection.h"
#include "di/resolution/poco_injection.h"

namespace Corvane::DIFramework::Baking {
namespace {

// Keeps two shared tables keyed by type: functions that inject into an existing component, and
// functions that create a plain object. Bake stores a given function, and BakeFromReflection
// builds one from the type's registration and stores it the same way. TryInject and TryInstantiate
// look the type up and return false when nothing is stored, so the caller can take another route.
// Stored functions do not look for arguments themselves; they ask the resolver passed with each
// call.
struct Registry {
    std::unordered_map<const Reflect::Type*, InjectionFunction> bakedInjectionFunctions;
    std::unordered_map<const Reflect::Type*, PocoInstantiationFunction> bakedPocoInstantiationFunctions;
};

Registry& GetRegistry() {
    // A static inside the function is built on first use, so the tables are ready even for a call
    // made while other static objects are being initialised.
    static Registry registry;
    return registry;
}

} // namespace

void BakedInjection::Bake(const Reflect::Type* type, InjectionFunction injectionFunction) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // An empty function is refused here, as otherwise it would throw only when first called, far
    // from the code that stored it.
    if (!injectionFunction)
        throw Exceptions::ArgumentNullException("injectionFunction");
    GetRegistry().bakedInjectionFunctions[type] = std::move(injectionFunction);
}

void BakedInjection::Bake(const Reflect::Type* type, PocoInstantiationFunction instantiationFunction) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (type->IsAbstract() || type->IsInterface())
        throw Exceptions::ArgumentException(
            "Type " + type->FullName() + " is abstract and thus cannot be instantiated.", "type");
    if (!instantiationFunction)
        throw Exceptions::ArgumentNullException("instantiationFunction");
    GetRegistry().bakedPocoInstantiationFunctions[type] = std::move(instantiationFunction);
}

bool BakedInjection::TryInject(Engine::Component* component, const ResolutionFunction& resolutionFunction) {
    if (EngineUtils::IsNullOrEngineNull(component))
        throw Exceptions::ArgumentNullException("component");
    if (!resolutionFunction)
        throw Exceptions::ArgumentNullException("resolutionFunction");
    auto& functions = GetRegistry().bakedInjectionFunctions;
    // Skips hashing the type when nothing has been baked.
    if (functions.empty())
        return false;
    auto it = functions.find(&component->GetType());
    if (it == functions.end())
        return false;
    // An exception from the function or its resolver passes through to the caller; false only
    // means that no function is stored for the type.
    it->second(component, resolutionFunction);
    return true;
}

bool BakedInjection::TryInstantiate(const Reflect::Type* type, const PocoResolutionFunction& resolutionFunction,
                                    std::unique_ptr<Reflect::Object>& instance) {
    // Cleared before the checks, so neither a false result nor an exception leaves an earlier
    // object in the caller's pointer.
    instance.reset();
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (!resolutionFunction)
        throw Exceptions::ArgumentNullException("resolutionFunction");
    auto& functions = GetRegistry().bakedPocoInstantiationFunctions;
    auto it = functions.find(type);
    if (it == functions.end())
        return false;
    instance = it->second(resolutionFunction);
    return true;
}

bool BakedInjection::IsInjectionBaked(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    const auto& functions = GetRegistry().bakedInjectionFunctions;
    return !functions.empty() && functions.contains(type);
}

void BakedInjection::BakeFromReflection(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    using Resolution::Injection;
    // A type that meets neither this condition nor the one further down is left unbaked, without
    // an error.
    if (type->IsScriptComponent() && !Injection::GetConstructMethods(type).empty()) {
        Bake(type, InjectionFunction([type](Engine::Component* component, const ResolutionFunction& resolve) {
                 for (const Reflect::Method* method : Injection::GetConstructMethods(type)) {
                     const std::vector<Reflect::Parameter>* parameters = nullptr;
                     // This check runs at injection time, not while baking. When a later method
                     // fails it, the Construct methods before it have already been called.
                     if (!Injection::TryGetInjectableParameters(method, parameters))
                         throw Exceptions::NotInjectableException(component, Injection::Constructor);
                     Resolution::RentedArguments arguments(parameters->size());
                     for (std::size_t i = 0; i < parameters->size(); ++i)
                         (*arguments)[i] = resolve(component, (*parameters)[i].type);
                     method->invoke(component, *arguments);
                 }
             }));
    }
    const std::vector<Reflect::Parameter>* constructorParameters = nullptr;
    // Abstract types and interfaces are filtered out first because Bake throws for them.
    if (!type->IsAbstract() && !type->IsInterface() && !type->IsEngineObject() &&
        Resolution::PocoInjection::TryGetInjectableConstructorParameters(type, constructorParameters)) {
        const Reflect::Constructor* constructor = nullptr;
        // The lookup returns only a parameter list, so its constructor is found by the list's
        // address. The loop has to go by reference: a copied constructor would hold its list at
        // another address and never match.
        for (const Reflect::Constructor& c : type->Constructors())
            if (&c.parameters == constructorParameters)
                constructor = &c;
        // Captures a pointer into the type's own constructor list, which must therefore stay in
        // place for as long as the function is stored.
        Bake(type, PocoInstantiationFunction([constructor](const PocoResolutionFunction& resolve) {
                 Resolution::RentedArguments arguments(constructor->parameters.size());
                 for (std::size_t i = 0; i < constructor->parameters.size(); ++i)
                     (*arguments)[i] = resolve(constructor->parameters[i].type);
                 return constructor->invoke(*arguments);
             }));
    }
}

// Empties both tables, after which TryInject and TryInstantiate return false until types are baked
// again.
void BakedInjection::Clear() {
    GetRegistry().bakedInjectionFunctions.clear();
    GetRegistry().bakedPocoInstantiationFunctions.clear();
}

std::size_t BakedInjection::BakedInjectionFunctionsCount() {
    return GetRegistry().bakedInjectionFunctions.size();
}

std::size_t BakedInjection::BakedPocoInstantiationFunctionsCount() {
    return GetRegistry().bakedPocoInstantiationFunctions.size();
}

} // namespace Corvane::DIFramework::Baking
