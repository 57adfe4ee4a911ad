// Constructor injection for plain (non-engine) objects.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/reflect/object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework::Resolution {

class PocoInjection {
public:
    /// True with an object assignable to the type, or false. Must outlive the call it is passed to.
    using ResolutionFunction = std::function<bool(const Reflect::Type& type, Reflect::Object*& result)>;

    static bool IsPoco(const Reflect::Type* type);
    /// The parameters of the one public constructor whose parameters are all injectable; false when there is
    /// none or more than one. The answer is kept per type for the rest of the run.
    static bool TryGetInjectableConstructorParameters(const Reflect::Type* type,
                                                      const std::vector<Reflect::Parameter>*& parameters);
    static bool IsInjectable(const Reflect::Type* type);
    /// A new instance (owned by the caller) with every constructor parameter taken from `resolutionFunction`.
    static std::unique_ptr<Reflect::Object> CreateInstance(const Reflect::Type* type,
                                                           const ResolutionFunction& resolutionFunction);

private:
    static const Reflect::Constructor* InjectableConstructor(const Reflect::Type& type);
};

} // namespace Corvane::DIFramework::Resolution
