// Scene objects.
#include "platform/engine/core/scene_object.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/detail/object_store.h"
#include "platform/engine/core/layers.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/transform.h"

namespace Engine {

// Builds, switches and dismantles objects that hold components and form a tree through their
// transforms. A newly constructed object has no transform; AttachTransform links it to a parent or
// a scene and has to run before the active state is changed. That state combines the object's own
// flag with its parent's, and SetActive reports to Lifecycle only when the combined value changes.
// TearDown takes a whole subtree through disable calls, destroy calls and release, in that order.
// The component and child lists hold plain pointers; ownership is handed over through Adopt and
// ended through DestroyNow.
const Reflect::Registrar SceneObject::_registration = Reflect::Class<SceneObject>("Engine::SceneObject").Base<Object>();

SceneObject::SceneObject() {
    SetName("New Object");
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

void SceneObject::AttachTransform(std::unique_ptr<Transform> transform, SceneObject* parent) {
    Transform* t = transform.get();
    Object::Adopt(std::move(transform));
    t->_sceneObject = this;
    t->SetName(GetName());
    _transform = t;
    // The transform is listed as a component too, so component lookups and teardown reach it like
    // the others.
    _components.push_back(t);
    // A child takes its scene and active state from the parent and is not entered in the scene's
    // root list, which holds parentless objects.
    if (parent) {
        _scene = parent->_scene;
        t->_parent = parent->_transform;
        parent->_transform->_children.push_back(t);
        _activeInHierarchy = parent->_activeInHierarchy;
    } else {
        _scene = SceneManager::SceneForNewObjects();
        if (_scene)
            _scene->AddRoot(this);
    }
    // Comes last, so that whatever activation runs finds the scene, parent and component links in
    // place.
    if (_activeInHierarchy)
        Lifecycle::Activated(this);
}

namespace Detail {

void VisitComponents(const SceneObject* obj, void* context, ComponentVisitor visit) {
    if (!obj)
        return;
    for (Component* c : obj->Components())
        if (!visit(context, c))
            return;
}

void VisitComponentsInChildren(const SceneObject* obj, bool includeInactive, void* context, ComponentVisitor visit) {
    if (!obj)
        return;
    obj->VisitHierarchy(includeInactive, [&](const SceneObject* o) {
        // Returning false ends the whole walk, so a visitor that has found its match sees no
        // further objects.
        for (Component* c : o->Components())
            if (!visit(context, c))
                return false;
        return true;
    });
}

void VisitComponentsInParents(const SceneObject* obj, bool includeInactive, void* context, ComponentVisitor visit) {
    for (const SceneObject* o = obj; o; o = o->Parent()) {
        // An inactive object is skipped but the climb goes on, since its parent can still be
        // active.
        if (!includeInactive && !o->ActiveInHierarchy())
            continue;
        for (Component* c : o->Components())
            if (!visit(context, c))
                return;
    }
}

} // namespace Detail

void SceneObject::SetLayer(int layer) {
    _layer = std::clamp(layer, 0, Layers::Count - 1);
    if (_layer != layer)
        Debug::LogWarning("Layer " + std::to_string(layer) + " is not a layer (0 to " +
                              std::to_string(Layers::Count - 1) + "); using " + std::to_string(_layer),
                          this);
}

SceneObject* SceneObject::Parent() const {
    Transform* p = _transform ? _transform->Parent() : nullptr;
    return p ? p->GetSceneObject() : nullptr;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component)
        return nullptr;
    // Until Adopt takes it over, the parameter owns the component, so a refused one is deleted on
    // return.
    if (dynamic_cast<Transform*>(component.get())) {
        Debug::LogError("Can't add a second transform to " + GetName());
        return nullptr;
    }
    if (const Component* existing = OnePerObjectConflict(component->GetType())) {
        Debug::LogError("Can't add " + component->GetType().FullName() + " to " + GetName() + ": only one " +
                            component->GetType().OnePerObjectType()->FullName() +
                            " is allowed per object and it already has " + existing->GetType().FullName(),
                        this);
        return nullptr;
    }
    Component* c = component.get();
    Object::Adopt(std::move(component));
    c->_sceneObject = this;
    c->SetName(GetName());
    _components.push_back(c);
    if (_activeInHierarchy)
        Lifecycle::ComponentAdded(c);
    return c;
}

const Component* SceneObject::OnePerObjectConflict(const Reflect::Type& type) const {
    const Reflect::Type* single = type.OnePerObjectType();
    if (!single)
        return nullptr;
    // Tests against the type that carries the limit, not the new component's own type, so two
    // different classes under the same limit exclude each other.
    for (const Component* c : _components)
        if (single->IsInstance(c))
            return c;
    return nullptr;
}

Component* SceneObject::AddComponent(const Reflect::Type& type) {
    // The last test refuses Transform and its base types. A type derived from Transform passes
    // here and is refused by the cast in the other overload.
    if (!type.IsComponent() || type.IsAbstract() || type.IsAssignableFrom(Reflect::TypeOf<Transform>()))
        return nullptr;
    std::unique_ptr<Reflect::Object> created = type.CreateDefault();
    auto* component = dynamic_cast<Component*>(created.get());
    if (!component)
        return nullptr;
    // Released only after the cast has succeeded; before that, `created` still frees an object
    // that is not a component.
    created.release();
    return AddComponent(std::unique_ptr<Component>(component));
}

Component* SceneObject::GetComponent(const Reflect::Type& type) const {
    for (Component* c : _components)
        if (type.IsInstance(c))
            return c;
    return nullptr;
}

Component* SceneObject::GetComponentInChildren(const Reflect::Type& type, bool includeInactive) const {
    Component* found = nullptr;
    VisitHierarchy(includeInactive, [&](const SceneObject* o) {
        found = o->GetComponent(type);
        return found == nullptr;
    });
    return found;
}

Component* SceneObject::GetComponentInParent(const Reflect::Type& type, bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (includeInactive || o->_activeInHierarchy)
            if (Component* c = o->GetComponent(type))
                return c;
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    // Under an inactive parent, SetActive(true) sets the own flag, but the combined value is false
    // before and after, so no lifecycle call follows.
    bool was = _activeInHierarchy;
    _activeSelf = active;
    SceneObject* parent = Parent();
    // Flags of the whole subtree are brought up to date before Lifecycle is told, so callbacks
    // don't see a half-switched hierarchy.
    UpdateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
    if (was == _activeInHierarchy)
        return;
    if (_activeInHierarchy)
        Lifecycle::Activated(this);
    else
        Lifecycle::Deactivated(this);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    _activeInHierarchy = now;
    // A child whose own flag is off stays inactive, and passes false on to its own children, even
    // when this object turns on.
    for (Transform* child : _transform->Children())
        child->GetSceneObject()->UpdateActiveInHierarchy(now);
}

void SceneObject::RemoveComponent(Component* component) {
    _components.erase(std::remove(_components.begin(), _components.end(), component), _components.end());
}

std::string SceneObject::Path() const {
    SceneObject* parent = Parent();
    return parent ? parent->Path() + "/" + GetName() : GetName();
}

void SceneObject::DestroyChildrenCreatedDuringTeardown(const std::vector<SceneObject*>& subtree) {
    std::size_t now = 0;
    // Counting first, inactive objects included, spares building the set when the subtree has not
    // grown.
    VisitHierarchy(true, [&](const SceneObject*) {
        ++now;
        return true;
    });
    if (now == subtree.size())
        return;
    // A destroy call made a child under a dying object: it goes with it, through its own teardown.
    std::unordered_set<const SceneObject*> known(subtree.begin(), subtree.end());
    // Gathered before destroying, because DestroyNow can change the child lists being walked. Only
    // the topmost new objects are listed; what hangs below them goes with their own teardown.
    std::vector<SceneObject*> late;
    for (SceneObject* o : subtree)
        for (Transform* child : o->_transform->Children())
            if (!known.contains(child->GetSceneObject()))
                late.push_back(child->GetSceneObject());
    for (SceneObject* o : late)
        ObjectStore::Instance().DestroyNow(o);
}

void SceneObject::TearDown() {
    // The transform pointer is cleared at the end of a teardown, so a repeated call on the same
    // object does nothing.
    if (!_transform)
        return;
    // The whole subtree goes: first every disable call, then every destroy call, both in hierarchy order.
    std::vector<SceneObject*> subtree;
    VisitHierarchy(true, [&](const SceneObject* o) {
        subtree.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    if (_activeInHierarchy)
        Lifecycle::Deactivated(this);
    for (SceneObject* o : subtree) {
        // Cleared before this object's destroy calls, so a component that one of them adds here is
        // not passed to Lifecycle::ComponentAdded.
        o->_activeInHierarchy = false;
        // Goes by index and reads the size anew each time, since a destroy call may add a
        // component and make iterators invalid.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i];
            if (c->_awoken) {
                // Reset before the call, so a nested teardown can't send the same component a
                // second destroy call. Components that never woke get none.
                c->_awoken = false;
                c->EngineDestroy();
            }
        }
    }
    DestroyChildrenCreatedDuringTeardown(subtree);
    if (_transform) {
        // Only the top object has to leave a list outside the subtree; the links below it
        // disappear together with their objects.
        _transform->DetachFromParentList();
        _transform->_parent = nullptr;
    }
    ObjectStore& store = ObjectStore::Instance();
    // Runs backwards through the hierarchy order, so objects collected last are released first and
    // this object's own components go at the end.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* o = *it;
        std::vector<Component*> components;
        // The list is emptied before the components are destroyed, so nothing reached from
        // DestroyNow can alter the list being walked or find a dying component in it.
        components.swap(o->_components);
        for (Component* c : components) {
            c->_sceneObject = nullptr;
            store.DestroyNow(c);
        }
        o->_transform = nullptr;
        o->_scene = nullptr;
        // This object itself is left to the caller of TearDown; its descendants are destroyed
        // here, with their links already cleared.
        if (o != this)
            store.DestroyNow(o);
    }
}

} // namespace Engine
