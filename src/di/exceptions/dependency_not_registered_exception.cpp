// The missing-registration error and its message.
#include "di/exceptions/dependency_not_registered_exception.h"

namespace Corvane::DIFramework::Exceptions {
namespace {

// Composes the message inside the base initialiser, so a null type raises ArgumentNullException
// and the missing-registration error is never constructed.
std::string Compose(const Reflect::Type* type) {
    if (!type)
        throw ArgumentNullException("type");
    return "Dependency of type " + type->FullName() + " is not registered.";
}

} // namespace

DependencyNotRegisteredException::DependencyNotRegisteredException(const Reflect::Type* type)
    : Exception(Compose(type)), _type(type) {}

} // namespace Corvane::DIFramework::Exceptions
