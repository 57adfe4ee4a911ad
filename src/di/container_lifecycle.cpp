// Sorting a container's objects into the lifecycle lists and calling them.
#include "di/container_lifecycle.h"

#include "di/exceptions/errors.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework {
namespace {

template <class I>
void AddIf(Reflect::Object* obj, std::vector<I*>& list) {
    if (auto* i = dynamic_cast<I*>(obj))
        list.push_back(i);
}

} // namespace

const Reflect::Registrar ContainerLifecycle::_registration =
    Reflect::Class<ContainerLifecycle>("Corvane::DIFramework::ContainerLifecycle")
        .Base<Engine::Behaviour>()
        .Field("_container", &ContainerLifecycle::_container);

void ContainerLifecycle::SetContainer(Containers::DependencyContainerBase* value) {
    if (!value)
        throw Exceptions::ArgumentNullException("value", "Container cannot be null.");
    _container = value;
}

void ContainerLifecycle::Reset() {
    if (!_container)
        _container = GetComponent<Containers::DependencyContainerBase>();
}

void ContainerLifecycle::Start() {
    // A scene file that leaves the container unset gets the one beside this component, as the editor would.
    Reset();
    Containers::DependencyContainerBase* container = _container.Get();
    if (!container)
        throw Exceptions::InvalidOperationException(ToString() + " has no container to drive.");
    std::vector<Reflect::Object*> objects;
    container->GetAllRegisteredExternalObjects(&objects);
    for (Reflect::Object* obj : objects) {
        AddIf(obj, _startables);
        AddIf(obj, _updatables);
        AddIf(obj, _fixedUpdatables);
        AddIf(obj, _lateUpdatables);
        AddIf(obj, _destroyables);
    }
    for (Lifecycle::IStartable* startable : _startables)
        startable->OnStart();
}

// The container owns the objects: once it is really gone, there is nothing left to call.

void ContainerLifecycle::Update() {
    if (!_container)
        return;
    for (Lifecycle::IUpdatable* updatable : _updatables)
        updatable->OnUpdate();
}

void ContainerLifecycle::FixedUpdate() {
    if (!_container)
        return;
    for (Lifecycle::IFixedUpdatable* updatable : _fixedUpdatables)
        updatable->OnFixedUpdate();
}

void ContainerLifecycle::LateUpdate() {
    InvokeLateUpdatables();
}

void ContainerLifecycle::InvokeLateUpdatables() {
    if (!_container)
        return;
    for (Lifecycle::ILateUpdatable* updatable : _lateUpdatables)
        updatable->OnLateUpdate();
}

void ContainerLifecycle::OnDestroy() {
    if (!_container)
        return;
    for (Lifecycle::IDestroyable* destroyable : _destroyables)
        destroyable->OnDestroy();
}

} // namespace Corvane::DIFramework
