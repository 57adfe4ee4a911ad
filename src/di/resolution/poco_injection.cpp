// Finding a type's injectable constructor and building instances through it.
#include "di/resolution/poco_injection.h"

#include <unordered_map>

#include "di/baking/baked_injection.h"
#include "di/di_settings.h"
#include "di/exceptions/dependency_not_registered_exception.h"
#include "di/exceptions/errors.h"
#include "di/resolution/injection.h"

namespace Corvane::DIFramework::Resolution {
namespace {

/// Per type: its injectable constructor, or null when it has none (negative answers are kept too).
std::unordered_map<const Reflect::Type*, const Reflect::Constructor*>& ParametersCache() {
    // Function-local static, built on the first call. Entries are keyed by the address of the type
    // and are not removed here, so a look-up hits only when the same `Reflect::Type` object is
    // passed again.
    static std::unordered_map<const Reflect::Type*, const Reflect::Constructor*> cache;
    return cache;
}

} // namespace

bool PocoInjection::IsPoco(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    return !type->IsEngineObject();
}

// Answers from the cache when the type was seen before; otherwise it tests each constructor with
// `Injection::AreInjectable` and records the outcome. The pointer refers to an element of the
// type's own constructor list, so callers must not delete it.
const Reflect::Constructor* PocoInjection::InjectableConstructor(const Reflect::Type& type) {
    auto& cache = ParametersCache();
    auto it = cache.find(&type);
    if (it != cache.end())
        return it->second;
    const Reflect::Constructor* found = nullptr;
    int count = 0;
    for (const Reflect::Constructor& c : type.Constructors()) {
        if (Injection::AreInjectable(&c.parameters)) {
            found = &c;
            ++count;
        }
    }
    // Exactly one match counts. With constructors (A) and (A, B) both injectable, `count` ends at
    // 2 and the answer is null, because nothing here ranks one above the other.
    const Reflect::Constructor* answer = count == 1 ? found : nullptr;
    // A null answer is stored too, which is why the look-up above compares with `end()` and not
    // with null.
    cache.emplace(&type, answer);
    return answer;
}

bool PocoInjection::TryGetInjectableConstructorParameters(const Reflect::Type* type,
                                                          const std::vector<Reflect::Parameter>*& parameters) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    const Reflect::Constructor* c = InjectableConstructor(*type);
    // Points into the constructor's own parameter list, so nothing is copied; on failure the
    // caller's pointer is reset to null.
    parameters = c ? &c->parameters : nullptr;
    return c != nullptr;
}

bool PocoInjection::IsInjectable(const Reflect::Type* type) {
    const std::vector<Reflect::Parameter>* parameters = nullptr;
    return TryGetInjectableConstructorParameters(type, parameters);
}

// Tries a baked function first and falls back to reflection. Both paths get their arguments from
// `resolutionFunction`, and both throw `DependencyNotRegisteredException` for a type it cannot
// supply.
std::unique_ptr<Reflect::Object> PocoInjection::CreateInstance(const Reflect::Type* type,
                                                               const ResolutionFunction& resolutionFunction) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (!resolutionFunction)
        throw Exceptions::ArgumentNullException("resolutionFunction");
    DiSettings* settings = nullptr;
    // With nothing baked the settings cannot change the outcome, so they are not even loaded.
    if (Baking::BakedInjection::BakedPocoInstantiationFunctionsCount() > 0 && DiSettings::TryGetInstance(settings) &&
        settings->UseBakedData()) {
        // Baked code expects an object or an exception, so this adapter turns a false result into
        // the exception. It captures `resolutionFunction` by reference and must therefore not be
        // kept beyond this call.
        const Baking::PocoResolutionFunction resolve = [&resolutionFunction](const Reflect::Type* needed) {
            Reflect::Object* value = nullptr;
            if (!resolutionFunction(*needed, value))
                throw Exceptions::DependencyNotRegisteredException(needed);
            return value;
        };
        std::unique_ptr<Reflect::Object> instance;
        // False means that no baked function made the instance, and control falls through to the
        // reflection path below.
        if (Baking::BakedInjection::TryInstantiate(type, resolve, instance))
            return instance;
    }
    const Reflect::Constructor* constructor = InjectableConstructor(*type);
    if (!constructor)
        throw Exceptions::ArgumentException("Type " + type->FullName() + " does not have an injectable constructor.",
                                            "type");
    // Sized to the parameter count, since slot i must hold the argument for parameter i when the
    // constructor is invoked.
    RentedArguments arguments(constructor->parameters.size());
    for (std::size_t i = 0; i < constructor->parameters.size(); ++i) {
        const Reflect::Type* parameterType = constructor->parameters[i].type;
        Reflect::Object* value = nullptr;
        if (!resolutionFunction(*parameterType, value))
            throw Exceptions::DependencyNotRegisteredException(parameterType);
        (*arguments)[i] = value;
    }
    return constructor->invoke(*arguments);
}

} // namespace Corvane::DIFramework::Resolution
