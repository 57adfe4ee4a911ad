// Components: the parts a scene object is made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

namespace Detail {
/// Walks for the look-up templates of `Component`, which cannot see `SceneObject` here. The visitor returns
/// false to stop.
using ComponentVisitor = bool (*)(void* context, Component* component);
void VisitComponents(const SceneObject* obj, void* context, ComponentVisitor visit);
void VisitComponentsInChildren(const SceneObject* obj, bool includeInactive, void* context, ComponentVisitor visit);
void VisitComponentsInParents(const SceneObject* obj, bool includeInactive, void* context, ComponentVisitor visit);

template <class T>
bool TakeFirst(void* context, Component* c) {
    if (auto* t = Reflect::Cast<T>(c)) {
        *static_cast<T**>(context) = t;
        return false;
    }
    return true;
}
template <class T>
bool TakeAll(void* context, Component* c) {
    if (auto* t = Reflect::Cast<T>(c))
        static_cast<std::vector<T*>*>(context)->push_back(t);
    return true;
}
} // namespace Detail

class Component : public Object {
public:
    SceneObject* GetSceneObject() const { return _sceneObject; }
    Transform* GetTransform() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const {
        T* found = nullptr;
        Detail::VisitComponents(_sceneObject, &found, &Detail::TakeFirst<T>);
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        Detail::VisitComponents(_sceneObject, &out, &Detail::TakeAll<T>);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Detail::VisitComponentsInChildren(_sceneObject, includeInactive, &found, &Detail::TakeFirst<T>);
        return found;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        Detail::VisitComponentsInChildren(_sceneObject, includeInactive, &out, &Detail::TakeAll<T>);
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        T* found = nullptr;
        Detail::VisitComponentsInParents(_sceneObject, includeInactive, &found, &Detail::TakeFirst<T>);
        return found;
    }

    std::string ToString() const override;

protected:
    Component() = default;
    void TearDown() override;

    /// Lifecycle hooks the engine drives; `Behaviour` turns them into the script calls.
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}
    virtual bool EngineEnabled() const { return true; }
    bool IsAwoken() const { return _awoken; }
    /// Call after the component's own enabled flag changed: runs the enable or disable calls when they are due.
    void EnabledChanged();
    /// Between the engine's enable and disable calls.
    bool IsEnabledInHierarchy() const { return _enabledInHierarchy; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    static const Reflect::Registrar _registration;

    SceneObject* _sceneObject = nullptr;
    bool _awoken = false;
    /// Between the engine's enable and disable calls.
    bool _enabledInHierarchy = false;
    bool _wakeQueued = false;
};

} // namespace Engine
