// Scene objects: a name, tag, layer, active flag, a transform and components, in a hierarchy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace Engine {

class Scene;
class Transform;

class SceneObject final : public Object {
public:
    SceneObject();

    /// A new active object in the active scene (or under `parent`); engine-owned.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    /// As `Create`, with a `RectTransform` (or any transform subclass) as its first component.
    template <class TTransform>
    static SceneObject* CreateWith(std::string name, SceneObject* parent = nullptr);

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// 0 to `Layers::Count` - 1.
    int GetLayer() const { return _layer; }
    /// @warning A number outside the layers is clamped to the nearest layer, with a warning in the log.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    /// Null (error logged) when the component's type is one per object and the object already has one.
    Component* AddComponent(std::unique_ptr<Component> component);
    /// Creates a component by type (data files); null for a type that is not a concrete component, or that is one
    /// per object when the object already has one.
    Component* AddComponent(const Reflect::Type& type);

    const std::vector<Component*>& Components() const { return _components; }
    /// The component already here that makes adding one of `type` impossible (its type is one per object), or null.
    const Component* OnePerObjectConflict(const Reflect::Type& type) const;

    template <class T>
    T* GetComponent() const {
        const Reflect::Type& type = Reflect::TypeOf<T>();
        for (Component* c : _components)
            if (void* t = type.CastRaw(c))
                return static_cast<T*>(t);
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        const Reflect::Type& type = Reflect::TypeOf<T>();
        for (Component* c : _components)
            if (void* t = type.CastRaw(c))
                out.push_back(static_cast<T*>(t));
    }
    Component* GetComponent(const Reflect::Type& type) const;
    /// By type, in the same orders as the templates below.
    Component* GetComponentInChildren(const Reflect::Type& type, bool includeInactive = false) const;
    Component* GetComponentInParent(const Reflect::Type& type, bool includeInactive = false) const;

    /// Depth first: this object's components, then its children's, in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const SceneObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitHierarchy(includeInactive, [&](const SceneObject* o) {
            o->GetComponents(out);
            return true;
        });
    }
    /// This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (includeInactive || o->_activeInHierarchy)
                if (T* t = o->GetComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->Parent())
            if (includeInactive || o->_activeInHierarchy)
                o->GetComponents(out);
    }

    SceneObject* Parent() const;
    /// Visits this object and its descendants depth first; the visitor returns false to stop.
    /// Inactive objects (and their subtrees) are skipped unless `includeInactive`.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const;

    /// Slash-separated names from the root, e.g. "Canvas/Panel/Button".
    std::string Path() const;

private:
    friend class Transform;
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    static const Reflect::Registrar _registration;

    void TearDown() override;
    void DestroyChildrenCreatedDuringTeardown(const std::vector<SceneObject*>& subtree);
    void RemoveComponent(Component* component);
    void UpdateActiveInHierarchy(bool parentActive);
    void AttachTransform(std::unique_ptr<Transform> transform, SceneObject* parent);

    Transform* _transform = nullptr;
    std::vector<Component*> _components;
    Scene* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
};

} // namespace Engine

#include "platform/engine/core/transform.h"

namespace Engine {

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name, SceneObject* parent) {
    auto* obj = Object::New<SceneObject>();
    obj->SetName(std::move(name));
    obj->AttachTransform(std::make_unique<TTransform>(), parent);
    return obj;
}

template <class F>
bool SceneObject::VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !_activeInHierarchy)
        return true;
    if (!visit(this))
        return false;
    for (Transform* child : _transform->Children())
        if (!child->GetSceneObject()->VisitHierarchy(includeInactive, visit))
            return false;
    return true;
}

} // namespace Engine
