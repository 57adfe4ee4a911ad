// Validating factory callables and calling them with resolved arguments.
#include "di/factory_method_delegate.h"

#include <functional>

#include "di/exceptions/dependency_not_registered_exception.h"
#include "di/exceptions/errors.h"
#include "di/resolution/injection.h"

namespace Corvane::DIFramework {

// Admits a callable only after its signature passes the constructor's checks, then calls it with
// looked-up arguments. Instantiate asks the resolution function for one object per parameter, in
// order, and invokes the callable once all are found. _returnType is read from the member, not the
// moved-from parameter, so _sourceDelegate must stay declared before it. Equality and Hash cover
// the same three fields and must change together.
FactoryMethodDelegate::FactoryMethodDelegate(UntypedCallable sourceDelegate)
    : _sourceDelegate(std::move(sourceDelegate)), _returnType(_sourceDelegate.ReturnType()) {
    if (!_sourceDelegate)
        throw Exceptions::ArgumentNullException("sourceDelegate");
    if (!Resolution::Injection::AreInjectable(&_sourceDelegate.Parameters()))
        throw Exceptions::ArgumentException("Parameters of the source delegate are not injectable.", "sourceDelegate");
    // Void is ruled out before the return type itself is inspected below.
    if (_sourceDelegate.ReturnsVoid())
        throw Exceptions::ArgumentException("Return type should be non-void.", "sourceDelegate");
    if (_returnType->IsValueType())
        throw Exceptions::ArgumentException("Return type should be a reference type (was value type instead).",
                                            "sourceDelegate");
    // Reached only when every check has passed; a default-constructed delegate keeps false.
    _isValid = true;
}

Dependencies::ProducedObject
FactoryMethodDelegate::Instantiate(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) const {
    // Stops a default-constructed delegate, which has no callable to invoke.
    if (!_isValid)
        throw Exceptions::InvalidOperationException("Factory method delegate is not valid.");
    if (!resolutionFunction)
        throw Exceptions::ArgumentNullException("resolutionFunction");
    const auto& parameters = _sourceDelegate.Parameters();
    Resolution::RentedArguments arguments(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        Reflect::Object* value = nullptr;
        // One miss ends the call before the callable runs: with parameters A and B and no B, the
        // error names B, though A was already looked up.
        if (!resolutionFunction(*parameters[i].type, value))
            throw Exceptions::DependencyNotRegisteredException(parameters[i].type);
        (*arguments)[i] = value;
    }
    return _sourceDelegate.Invoke(*arguments);
}

bool FactoryMethodDelegate::operator==(const FactoryMethodDelegate& other) const {
    return _sourceDelegate == other._sourceDelegate && _isValid == other._isValid && _returnType == other._returnType;
}

std::size_t FactoryMethodDelegate::Hash() const {
    // Multiplying between steps makes the order of the fields count; the unsigned arithmetic wraps
    // on overflow by definition.
    std::size_t hash = (_sourceDelegate.Hash() * 397) ^ std::hash<bool>{}(_isValid);
    hash *= 397;
    // A default-constructed delegate has no return type and skips this step.
    if (_returnType)
        hash ^= std::hash<const void*>{}(_returnType);
    return hash;
}

} // namespace Corvane::DIFramework
