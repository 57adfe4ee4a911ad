// Fetching the components a caller depends on, failing with a readable error when one is missing, and filling
// the fields and properties a type marks with `DependencyAttribute`.
#pragma once

#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/scene_object.h"
#include "spawning/validation/dependency_attribute.h"
#include "spawning/validation/errors.h"

namespace Corvane::Validation {

/// Every operation throws ArgumentNullError ("context", "type") for a missing context or type, and one of the
/// `ComponentValidationErrorBase` errors when the component is missing. Searches see active objects only.
class ValidationExtensions {
public:
    template <class T>
    static void Require(const Engine::Component* context, T*& component) {
        component = Typed<T>(Find(Search::Local, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    template <class T>
    static void Require(const Engine::SceneObject* context, T*& component) {
        component = Typed<T>(Find(Search::Local, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    static void Require(const Engine::Component* context, const Reflect::Type* type, Engine::Component*& component);

    template <class T>
    static void RequireInParent(const Engine::Component* context, T*& component) {
        component = Typed<T>(Find(Search::Parents, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    template <class T>
    static void RequireInParent(const Engine::SceneObject* context, T*& component) {
        component = Typed<T>(Find(Search::Parents, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    static void RequireInParent(const Engine::Component* context, const Reflect::Type* type,
                                Engine::Component*& component);

    template <class T>
    static void RequireInChildren(const Engine::Component* context, T*& component) {
        component = Typed<T>(Find(Search::Children, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    template <class T>
    static void RequireInChildren(const Engine::SceneObject* context, T*& component) {
        component = Typed<T>(Find(Search::Children, ObjectOf(context), Reflect::TypeOf<T>()));
    }
    static void RequireInChildren(const Engine::Component* context, const Reflect::Type* type,
                                  Engine::Component*& component);
    static void RequireInChildren(const Engine::SceneObject* context, const Reflect::Type* type,
                                  Engine::Component*& component);

    /// The first in the scene's hierarchy order.
    template <class T>
    static void RequireAnywhere(T*& component) {
        component = Typed<T>(FindAnywhere(nullptr, Reflect::TypeOf<T>()));
    }
    template <class T>
    static void RequireAnywhere(const Engine::Object* context, T*& component) {
        if (!context)
            throw ArgumentNullError("context");
        component = Typed<T>(FindAnywhere(context, Reflect::TypeOf<T>()));
    }
    static void RequireAnywhere(const Engine::Object* context, const Reflect::Type* type, Engine::Object*& component);

    /// Searches the subtree of the nearest `IAnchor` at or above the context.
    template <class T>
    static void RequireFromAnchor(const Engine::Component* context, T*& component) {
        component = Typed<T>(FindFromAnchor(ObjectOf(context), Reflect::TypeOf<T>()));
    }
    template <class T>
    static void RequireFromAnchor(const Engine::SceneObject* context, T*& component) {
        component = Typed<T>(FindFromAnchor(ObjectOf(context), Reflect::TypeOf<T>()));
    }
    static void RequireFromAnchor(const Engine::Component* context, const Reflect::Type* type,
                                  Engine::Component*& component);
    static void RequireFromAnchor(const Engine::SceneObject* context, const Reflect::Type* type,
                                  Engine::Component*& component);

    /// Fills the marked fields (in the type's field order), then the marked properties. The first missing
    /// dependency stops with its error; values already stored stay. A marked read-only property throws
    /// InvalidOperationError once its value was found.
    static void ResolveDependencies(Engine::Component* context);
    /// Fields and properties of the type and its bases that carry `DependencyAttribute`, bases first.
    static std::vector<const Reflect::Field*> GetDependencyFields(const Reflect::Type* type);
    static std::vector<const Reflect::Property*> GetDependencyProperties(const Reflect::Type* type);
    static InvalidOperationError NewGlobalDependencyIllegalTypeException(const Reflect::Type* type,
                                                                         const Engine::Object* context);

private:
    enum class Search { Local, Parents, Children };

    template <class T>
    static T* Typed(Reflect::Object* found) {
        return static_cast<T*>(Reflect::TypeOf<T>().CastRaw(found));
    }
    static const Engine::SceneObject* ObjectOf(const Engine::Component* context);
    static const Engine::SceneObject* ObjectOf(const Engine::SceneObject* context);
    static Engine::Component* Find(Search search, const Engine::SceneObject* context, const Reflect::Type& type);
    static Engine::Component* FindFromAnchor(const Engine::SceneObject* context, const Reflect::Type& type);
    static Engine::Component* FindAnywhere(const Engine::Object* context, const Reflect::Type& type);
    static Reflect::Object* Resolve(Engine::Component* context, const Reflect::Type& type, Source source);
};

} // namespace Corvane::Validation
