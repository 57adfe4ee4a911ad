// Copies of templates and of scene objects: deep copies whose references inside the copied subtree point at
// the copy; references outside it stay. The copy wakes before `Instantiate` returns.
#pragma once

#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/resources/object_template.h"

namespace Engine {

/// A copy of the template's root object in the active scene, or under `parent` (keeping its authored local
/// placement unless `worldPositionStays`). Null (error logged) for a null or bad template.
SceneObject* Instantiate(const ObjectTemplate* original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const ObjectTemplate* original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// A copy of an object with its components and children. Without a parent it keeps the original's world
/// placement; under one it keeps the original's local placement unless `worldPositionStays`.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T* component, SceneObject* parent = nullptr,
               bool worldPositionStays = false) requires std::is_base_of_v<Component, T> {
    if (!component)
        return nullptr;
    const SceneObject* source = component->GetSceneObject();
    std::size_t index = 0;
    while (index < source->Components().size() && source->Components()[index] != component)
        ++index;
    SceneObject* copy = Instantiate(source, parent, worldPositionStays);
    return copy && index < copy->Components().size() ? dynamic_cast<T*>(copy->Components()[index]) : nullptr;
}

} // namespace Engine
