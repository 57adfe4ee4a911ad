// The injection library's static facade: global look-up, plain-object creation and injecting any scene object.
#pragma once

#include <memory>
#include <vector>

#include "di/dependency_source.h"
#include "platform/engine/core/scene_object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework {

class Di {
public:
    /// Walks the root containers from the most recently enabled to the first, skipping destroyed ones.
    static bool TryResolveGlobally(const Reflect::Type* type, Reflect::Object*& result);
    template <class T>
    static bool TryResolveGlobally(T*& result) {
        Reflect::Object* found = nullptr;
        bool ok = TryResolveGlobally(&Reflect::TypeOf<T>(), found);
        result = ok ? Reflect::Cast<T>(found) : nullptr;
        return ok;
    }

    /// Asks the scene's active root containers without building anything.
    static bool CanBeResolvedGloballySafe(const Reflect::Type* type);
    template <class T>
    static bool CanBeResolvedGloballySafe() {
        return CanBeResolvedGloballySafe(&Reflect::TypeOf<T>());
    }

    /// The external objects of every registered root container, in registry order, each once.
    static std::vector<Reflect::Object*> GetAllRegisteredExternalObjects();

    /// A new instance (owned by the caller) whose constructor parameters come from the global containers.
    static std::unique_ptr<Reflect::Object> Create(const Reflect::Type* type);
    template <class T>
    static std::unique_ptr<T> Create() {
        std::unique_ptr<Reflect::Object> created = Create(&Reflect::TypeOf<T>());
        T* typed = Reflect::Cast<T>(created.get());
        if (typed)
            created.release();
        return std::unique_ptr<T>(typed);
    }

    /// Injects the subtree of `sceneObject` now; consults and marks no resolver, removes nothing.
    static void Inject(Engine::SceneObject* sceneObject, DependencySource dependencySource);
    static void Inject(Engine::SceneObject* sceneObject);
};

} // namespace Corvane::DIFramework
