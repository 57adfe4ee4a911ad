// Script components: an enabled flag, the lifecycle calls, routines and delayed calls.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/runtime.h"

namespace Engine {

class Collider;

class Behaviour : public Component {
public:
    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine now up to its first wait. Refused (null handle, error logged) on an inactive object, and
    /// quietly once `OnDestroy` has started.
    /// @warning An exception that escapes the routine is caught, logged once as an error naming the behaviour
    /// ("Unhandled exception in a routine of ...") and stops that routine; the frame goes on.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls `method` after `delay` scaled seconds, then every `repeatRate` seconds when repeating. Refused quietly
    /// once `OnDestroy` has started.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        ScheduleInvoke(static_cast<MethodKey>(method), delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        ScheduleInvoke(static_cast<MethodKey>(method), delay, repeatRate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokes(static_cast<MethodKey>(method), false);
    }
    void CancelInvoke() { CancelInvokes(nullptr, true); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasInvoke(static_cast<MethodKey>(method));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    bool HasStarted() const { return _started; }

    /// Runs one of this behaviour's callbacks as its own unit (see `CallbackGuard`); false when it threw. While it
    /// runs, this behaviour is `Runtime::RunningComponent()`.
    template <class F>
    bool RunCallback(std::string_view callback, F&& call) {
        Runtime::RunningScope running(this);
        return CallbackGuard::Run(this, callback, std::forward<F>(call));
    }

protected:
    Behaviour() = default;

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    bool EngineEnabled() const override { return _enabled; }

private:
    friend class Runtime;
    using MethodKey = void (Behaviour::*)();
    static const Reflect::Registrar _registration;

    void ScheduleInvoke(MethodKey method, float delay, float repeatRate);
    void CancelInvokes(MethodKey method, bool all);
    bool HasInvoke(MethodKey method) const;

    bool _enabled = true;
    bool _started = false;
    bool _startQueued = false;
    /// Set as `OnDestroy` begins: from then on no routine or delayed call is accepted.
    bool _destroyCalled = false;
    /// Where the behaviour sits in the runtime's update list, or one of these two states.
    static constexpr int NotUpdated = -1;           ///< not between its enable and disable calls
    static constexpr int WaitingToJoinUpdates = -2; ///< enabled; joins the list at the next update pass
    int _updateIndex = NotUpdated;
    int _executionOrder = 0;
    std::uint64_t _wakeSequence = 0;
};

} // namespace Engine
