// The global look-up over the root containers.
#include "di/di.h"

#include "di/exceptions/errors.h"
#include "di/root_dependency_container.h"

namespace Corvane::DIFramework {

bool Di::TryResolveGlobally(const Reflect::Type* type, Reflect::Object*& result) {
    result = nullptr;
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    const auto& containers = RootDependencyContainer::Containers();
    for (std::size_t i = containers.size(); i-- > 0;) {
        RootDependencyContainer* container = containers[i].Get();
        if (container && container->TryResolve(type, result))
            return true;
    }
    return false;
}

} // namespace Corvane::DIFramework
