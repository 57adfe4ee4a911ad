// Forwards the engine's start, frame, physics-step, late-frame and destruction calls to one container's objects.
#pragma once

#include <vector>

#include "di/containers/dependency_container_base.h"
#include "di/lifecycle/i_destroyable.h"
#include "di/lifecycle/i_fixed_updatable.h"
#include "di/lifecycle/i_late_updatable.h"
#include "di/lifecycle/i_startable.h"
#include "di/lifecycle/i_updatable.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework {

/// Drives the container's external objects while this component lives and is enabled; destroying it does
/// not destroy them. The lists are filled once, at start, and never shrink.
class ContainerLifecycle : public Engine::Behaviour {
public:
    Containers::DependencyContainerBase* GetContainer() const { return _container.Get(); }
    /// Null is refused.
    void SetContainer(Containers::DependencyContainerBase* value);

    /// Design-time reset: takes the container on the same object when none is set.
    virtual void Reset();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    const std::vector<Lifecycle::IStartable*>& Startables() const { return _startables; }
    const std::vector<Lifecycle::IUpdatable*>& Updatables() const { return _updatables; }
    const std::vector<Lifecycle::IFixedUpdatable*>& FixedUpdatables() const { return _fixedUpdatables; }
    const std::vector<Lifecycle::ILateUpdatable*>& LateUpdatables() const { return _lateUpdatables; }
    const std::vector<Lifecycle::IDestroyable*>& Destroyables() const { return _destroyables; }

protected:
    virtual void InvokeLateUpdatables();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Containers::DependencyContainerBase> _container;
    /// Borrowed from the container, which owns them.
    std::vector<Lifecycle::IStartable*> _startables;
    std::vector<Lifecycle::IUpdatable*> _updatables;
    std::vector<Lifecycle::IFixedUpdatable*> _fixedUpdatables;
    std::vector<Lifecycle::ILateUpdatable*> _lateUpdatables;
    std::vector<Lifecycle::IDestroyable*> _destroyables;
};

} // namespace Corvane::DIFramework
