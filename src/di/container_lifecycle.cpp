// Sorting a container's objects into the lifecycle lists and calling them.
#include "di/container_lifecycle.h"

#include "di/exceptions/errors.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework {
namespace {} // namespace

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
    auto addIf = [](Reflect::Object* obj, auto& list) {
        using I = std::remove_pointer_t<decltype(list[0].item)>;
        if (auto* item = dynamic_cast<I*>(obj)) {
            auto* engineObject = Reflect::Cast<Engine::Object>(obj);
            list.push_back({item, engineObject, engineObject != nullptr});
        }
    };
    for (Reflect::Object* obj : objects) {
        addIf(obj, _startables);
        addIf(obj, _updatables);
        addIf(obj, _fixedUpdatables);
        addIf(obj, _lateUpdatables);
        addIf(obj, _destroyables);
    }
    ForEachAlive(_startables, [](Lifecycle::IStartable* startable) { startable->OnStart(); });
}

// The container owns its plain objects: once it is really gone, there is nothing left to call.

void ContainerLifecycle::Update() {
    ForEachAlive(_updatables, [](Lifecycle::IUpdatable* updatable) { updatable->OnUpdate(); });
}

void ContainerLifecycle::FixedUpdate() {
    ForEachAlive(_fixedUpdatables, [](Lifecycle::IFixedUpdatable* updatable) { updatable->OnFixedUpdate(); });
}

void ContainerLifecycle::LateUpdate() {
    InvokeLateUpdatables();
}

void ContainerLifecycle::InvokeLateUpdatables() {
    ForEachAlive(_lateUpdatables, [](Lifecycle::ILateUpdatable* updatable) { updatable->OnLateUpdate(); });
}

void ContainerLifecycle::OnDestroy() {
    ForEachAlive(_destroyables, [](Lifecycle::IDestroyable* destroyable) { destroyable->OnDestroy(); });
}

} // namespace Corvane::DIFramework
