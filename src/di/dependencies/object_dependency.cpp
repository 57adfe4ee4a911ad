// Registrations of existing objects.
#include "di/dependencies/object_dependency.h"

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Dependencies {
namespace {

// Rejects null before the constructor reads the run-time type: `_object` is declared ahead of
// `_type`, so this check runs first.
Reflect::Object* Checked(Reflect::Object* o) {
    if (!o)
        throw Exceptions::ArgumentNullException("o");
    return o;
}

} // namespace

ObjectDependency::ObjectDependency(Reflect::Object* o) : _object(Checked(o)), _type(&o->GetType()) {}

} // namespace Corvane::DIFramework::Dependencies
