// Components: the parts a scene object is made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"

namespace Engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    SceneObject* GetSceneObject() const { return _sceneObject; }
    Transform* GetTransform() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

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
