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

    /// The objects of each list still alive.
    std::vector<Lifecycle::IStartable*> Startables() const { return Alive(_startables); }
    std::vector<Lifecycle::IUpdatable*> Updatables() const { return Alive(_updatables); }
    std::vector<Lifecycle::IFixedUpdatable*> FixedUpdatables() const { return Alive(_fixedUpdatables); }
    std::vector<Lifecycle::ILateUpdatable*> LateUpdatables() const { return Alive(_lateUpdatables); }
    std::vector<Lifecycle::IDestroyable*> Destroyables() const { return Alive(_destroyables); }

protected:
    virtual void InvokeLateUpdatables();

private:
    static const Reflect::Registrar _registration;

    /// One object of a list. Plain objects belong to the container and live as long as it does; an engine
    /// object (a component handed to the container) can be destroyed on its own, so it is held by reference.
    template <class I>
    struct Entry {
        I* item = nullptr;
        Engine::Ref<Engine::Object> engineObject;
        bool isEngineObject = false;

        I* Get() const { return !isEngineObject || engineObject ? item : nullptr; }
    };
    template <class I>
    using List = std::vector<Entry<I>>;

    template <class I>
    static std::vector<I*> Alive(const List<I>& list) {
        std::vector<I*> items;
        for (const Entry<I>& entry : list)
            if (I* item = entry.Get())
                items.push_back(item);
        return items;
    }
    /// Calls `call` on each object of the list still alive, by index: a call may destroy objects further on.
    template <class I, class Call>
    void ForEachAlive(const List<I>& list, Call call) {
        for (std::size_t i = 0; i < list.size() && _container; ++i)
            if (I* item = list[i].Get())
                call(item);
    }

    Engine::Ref<Containers::DependencyContainerBase> _container;
    List<Lifecycle::IStartable> _startables;
    List<Lifecycle::IUpdatable> _updatables;
    List<Lifecycle::IFixedUpdatable> _fixedUpdatables;
    List<Lifecycle::ILateUpdatable> _lateUpdatables;
    List<Lifecycle::IDestroyable> _destroyables;
};

} // namespace Corvane::DIFramework
