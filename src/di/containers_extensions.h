// The rule that keeps containers and marked objects out of containers, and typed container look-ups.
#pragma once

#include <unordered_set>
#include <vector>

#include "di/exceptions/errors.h"
#include "di/i_dependency_container.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework {

// Wraps the untyped container look-ups for callers that know the type at compile time: `T` is
// turned into its reflected type, the container is asked, and the result is cast back to `T`.
class ContainersExtensions {
public:
    static bool ShouldBeIgnoredByContainer(Reflect::Object* obj);

    template <class T>
    static bool TryResolve(IDependencyContainer* container, T*& component) {
        if (!container)
            throw Exceptions::ArgumentNullException("container");
        Reflect::Object* found = nullptr;
        bool ok = container->TryResolve(&Reflect::TypeOf<T>(), found);
        // A failed look-up sets the caller's pointer to null, so a value from an earlier call
        // cannot be mistaken for a result.
        component = ok ? Reflect::Cast<T>(found) : nullptr;
        return ok;
    }

    template <class T>
    static void GetAllRegisteredObjectsOfType(IDependencyContainer* container, std::vector<T*>* objects) {
        if (!container)
            throw Exceptions::ArgumentNullException("container");
        if (!objects)
            throw Exceptions::ArgumentNullException("objects");
        std::vector<Reflect::Object*> found;
        container->GetAllRegisteredObjectsOfType(&Reflect::TypeOf<T>(), &found);
        // Appends behind whatever the caller's list already holds; the list is not cleared first.
        for (Reflect::Object* o : found)
            objects->push_back(Reflect::Cast<T>(o));
    }

    static std::unordered_set<Reflect::Object*> GetAllRegisteredObjects(IDependencyContainer* container);
};

} // namespace Corvane::DIFramework
