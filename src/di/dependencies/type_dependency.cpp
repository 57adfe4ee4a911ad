// Constructor-injected registrations.
#include "di/dependencies/type_dependency.h"

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Dependencies {

// Builds its object by constructor injection and reports that constructor's parameter types as its
// needs. The constructor refuses a null type, so the other methods can rely on having one.
TypeDependency::TypeDependency(const Reflect::Type* type) : _type(type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
}

ProducedObject
TypeDependency::ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) {
    return ProducedObject::FromNew(Resolution::PocoInjection::CreateInstance(_type, resolutionFunction));
}

void TypeDependency::GetDependencies(std::vector<const Reflect::Type*>& dependencies) const {
    const std::vector<Reflect::Parameter>* parameters = nullptr;
    // The parameter list is read only on success, as the pointer starts out null.
    if (!Resolution::PocoInjection::TryGetInjectableConstructorParameters(_type, parameters))
        return;
    for (const Reflect::Parameter& p : *parameters)
        dependencies.push_back(p.type);
}

} // namespace Corvane::DIFramework::Dependencies
