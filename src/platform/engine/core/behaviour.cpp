// Script components.
#include "platform/engine/core/behaviour.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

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
    _executionOrder = Lifecycle::OrderOf(this);
    _wakeSequence = Runtime::NextWakeSequence();
    Runtime::RunningScope running(this);
    Awake();
}

void Behaviour::EngineEnable() {
    Runtime::Register(this);
    if (!_started && !_startQueued)
        Runtime::QueueStart(this);
    Runtime::RunningScope running(this);
    OnEnable();
}

void Behaviour::EngineDisable() {
    Runtime::Unregister(this);
    OnDisable();
}

void Behaviour::EngineDestroy() {
    RoutineScheduler::StopAll(this);
    Runtime::CancelInvokes(this, nullptr, true);
    OnDestroy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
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

void Behaviour::ScheduleInvoke(MethodKey method, float delay, float repeatRate) {
    Runtime::ScheduleInvoke(this, method, delay, repeatRate);
}
void Behaviour::CancelInvokes(MethodKey method, bool all) {
    Runtime::CancelInvokes(this, method, all);
}
bool Behaviour::HasInvoke(MethodKey method) const {
    return Runtime::HasInvoke(this, method);
}

} // namespace Engine
