// The duplicate-registration error and its message.
#include "di/exceptions/dependency_already_registered.h"

namespace Corvane::DIFramework::Exceptions {
namespace {

// Builds the message while the base class is being initialised, so a null argument raises
// ArgumentNullException in place of the duplicate error.
std::string Compose(const Reflect::Type* type, const Reflect::Object* registeredDependency) {
    if (!type)
        throw ArgumentNullException("type");
    if (!registeredDependency)
        throw ArgumentNullException("registeredDependency");
    return "Dependency of type " + type->FullName() + " is already registered: " + registeredDependency->ToString() +
           ".";
}

} // namespace

// The text is composed now and outlives the registered object, but the pointer kept beside it is
// valid only while that object lives.
DependencyAlreadyRegistered::DependencyAlreadyRegistered(const Reflect::Type* type,
                                                         const Reflect::Object* registeredDependency)
    : Exception(Compose(type, registeredDependency)), _type(type), _registeredDependency(registeredDependency) {}

} // namespace Corvane::DIFramework::Exceptions
