// A validated factory callable: its parameters are injected, its result is the registered object.
#pragma once

#include <cstddef>
#include <vector>

#include "di/dependencies/produced_object.h"
#include "di/resolution/poco_injection.h"
#include "di/untyped_callable.h"

namespace Corvane::DIFramework {

class FactoryMethodDelegate {
public:
    /// Not valid; `Instantiate` refuses it.
    FactoryMethodDelegate() = default;
    /// Raises an argument error naming "sourceDelegate" for a null callable, parameters that are not
    /// injectable, a void result or a value-type result.
    FactoryMethodDelegate(UntypedCallable sourceDelegate);

    const std::vector<Reflect::Parameter>& ParameterTypes() const { return _sourceDelegate.Parameters(); }
    bool IsValid() const { return _isValid; }
    const Reflect::Type* ReturnType() const { return _returnType; }

    Dependencies::ProducedObject
    Instantiate(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) const;

    bool operator==(const FactoryMethodDelegate& other) const;
    std::size_t Hash() const;

private:
    UntypedCallable _sourceDelegate;
    bool _isValid = false;
    const Reflect::Type* _returnType = nullptr;
};

} // namespace Corvane::DIFramework
