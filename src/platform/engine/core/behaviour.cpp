// Script components.
#include "platform/engine/core/behaviour.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

// Connects script components to the runtime by wrapping their lifecycle callbacks and forwarding
// routines and delayed calls. The Engine methods do the bookkeeping and run the script's own
// callback through RunCallback, which reports a throw as false. Once destruction begins,
// _destroyCalled blocks new routines and delayed calls.
const Reflect::Registrar Behaviour::_registration =
    Reflect::Class<Behaviour>("Engine::Behaviour").Base<Component>().ScriptComponentRoot();

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && GetSceneObject() && GetSceneObject()->ActiveInHierarchy();
}

void Behaviour::EngineAwake() {
    // Order and wake sequence are stored before Awake runs, so they are set even if it throws.
    _executionOrder = Lifecycle::OrderOf(this);
    _wakeSequence = Runtime::NextWakeSequence();
    if (!RunCallback("Awake", [this] { Awake(); }))
        _enabled = false; // a component that failed to wake is left switched off; enabling it again is allowed
}

void Behaviour::EngineEnable() {
    Runtime::Register(this);
    // Start is queued only if it has neither run nor been queued, so enabling again does not queue
    // it twice.
    if (!_started && !_startQueued)
        Runtime::QueueStart(this);
    RunCallback("OnEnable", [this] { OnEnable(); });
}

void Behaviour::EngineDisable() {
    // Unregistered before OnDisable runs, mirroring EngineEnable, which registers before OnEnable.
    Runtime::Unregister(this);
    RunCallback("OnDisable", [this] { OnDisable(); });
}

void Behaviour::EngineDestroy() {
    // Set before the clean-up so that OnDestroy cannot add routines or delayed calls after the
    // existing ones are cancelled.
    _destroyCalled = true;
    RoutineScheduler::StopAll(this);
    Runtime::CancelInvokes(this, nullptr, true);
    RunCallback("OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Tested before the activity check so that a refusal during destruction logs no error.
    if (_destroyCalled)
        return {};
    if (!GetSceneObject() || !GetSceneObject()->ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            (GetSceneObject() ? GetSceneObject()->GetName() : GetName()) + "' is inactive!",
                        this);
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    RoutineScheduler::Stop(handle);
}
void Behaviour::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

// Invoke passes a repeatRate of -1 to mark a single call.
void Behaviour::ScheduleInvoke(MethodKey method, float delay, float repeatRate) {
    if (_destroyCalled)
        return;
    Runtime::ScheduleInvoke(this, method, delay, repeatRate);
}
void Behaviour::CancelInvokes(MethodKey method, bool all) {
    Runtime::CancelInvokes(this, method, all);
}
bool Behaviour::HasInvoke(MethodKey method) const {
    return Runtime::HasInvoke(this, method);
}

} // namespace Engine
