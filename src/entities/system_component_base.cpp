// The base of system components and its init and execute kinds.
#include "entities/system_component_base.h"

#include "entities/errors.h"

namespace Corvane::Entities {

// Registers the system interfaces and their component bases for reflection, and puts the shared
// checks in front of each system's own hooks. OnEnable and OnDisable maintain `_isEnabled`, which
// ShouldBeExecuted reports. A caller asks that first, then calls Init or Execute, which reject a
// null entity and forward to OnInit or OnExecute.
const Reflect::Registrar ISystem::_registration = Reflect::Class<ISystem>("Corvane::Entities::ISystem");
const Reflect::Registrar IInitSystem::_registration =
    Reflect::Class<IInitSystem>("Corvane::Entities::IInitSystem").Base<ISystem>();
const Reflect::Registrar IExecuteSystem::_registration =
    Reflect::Class<IExecuteSystem>("Corvane::Entities::IExecuteSystem").Base<ISystem>();
const Reflect::Registrar IUpdateSystem::_registration =
    Reflect::Class<IUpdateSystem>("Corvane::Entities::IUpdateSystem").Base<IExecuteSystem>();
const Reflect::Registrar IFixedUpdateSystem::_registration =
    Reflect::Class<IFixedUpdateSystem>("Corvane::Entities::IFixedUpdateSystem").Base<IExecuteSystem>();
const Reflect::Registrar ILateUpdateSystem::_registration =
    Reflect::Class<ILateUpdateSystem>("Corvane::Entities::ILateUpdateSystem").Base<IExecuteSystem>();

// The reflected bases repeat the C++ ones, component parent first and system interface second, so
// a change to either inheritance list belongs here too.
const Reflect::Registrar SystemComponentBase::_registration =
    Reflect::Class<SystemComponentBase>("Corvane::Entities::SystemComponentBase")
        .Base<Engine::Behaviour>()
        .Base<ISystem>();
const Reflect::Registrar InitSystemComponentBase::_registration =
    Reflect::Class<InitSystemComponentBase>("Corvane::Entities::InitSystemComponentBase")
        .Base<SystemComponentBase>()
        .Base<IInitSystem>();
const Reflect::Registrar ExecuteSystemComponentBase::_registration =
    Reflect::Class<ExecuteSystemComponentBase>("Corvane::Entities::ExecuteSystemComponentBase")
        .Base<SystemComponentBase>()
        .Base<IExecuteSystem>();
const Reflect::Registrar UpdateSystemComponentBase::_registration =
    Reflect::Class<UpdateSystemComponentBase>("Corvane::Entities::UpdateSystemComponentBase")
        .Base<ExecuteSystemComponentBase>()
        .Base<IUpdateSystem>();
const Reflect::Registrar FixedUpdateSystemComponentBase::_registration =
    Reflect::Class<FixedUpdateSystemComponentBase>("Corvane::Entities::FixedUpdateSystemComponentBase")
        .Base<ExecuteSystemComponentBase>()
        .Base<IFixedUpdateSystem>();
const Reflect::Registrar LateUpdateSystemComponentBase::_registration =
    Reflect::Class<LateUpdateSystemComponentBase>("Corvane::Entities::LateUpdateSystemComponentBase")
        .Base<ExecuteSystemComponentBase>()
        .Base<ILateUpdateSystem>();

// The entity is checked for null but does not affect the answer. The flag starts false, so a
// system whose OnEnable has not yet run is passed over.
bool SystemComponentBase::ShouldBeExecuted(IEntity* entity) {
    if (!entity)
        throw ArgumentNullError("entity");
    return _isEnabled;
}

void SystemComponentBase::OnEnable() {
    // Set before the hook, so OnEnabled already sees the system as runnable. A subclass that
    // overrides OnEnable itself must call this version, or the flag stays false.
    _isEnabled = true;
    OnEnabled();
}

void SystemComponentBase::OnDisable() {
    // Cleared before the hook, so the system already counts as disabled while OnDisabled runs.
    _isEnabled = false;
    OnDisabled();
}

// Does not look at `_isEnabled`: a direct call initialises even a disabled system.
void InitSystemComponentBase::Init(IEntity* entity) {
    if (!entity)
        throw ArgumentNullError("entity");
    OnInit(entity);
}

void ExecuteSystemComponentBase::Execute(IEntity* entity, float deltaTime) {
    if (!entity)
        throw ArgumentNullError("entity");
    OnExecute(entity, deltaTime);
}

} // namespace Corvane::Entities
