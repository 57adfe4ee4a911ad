// The base of system components: a system runs while its component is enabled.
#pragma once

#include "entities/i_system.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::Entities {

class SystemComponentBase : public Engine::Behaviour, public virtual ISystem {
public:
    /// Throws ArgumentNullError ("entity") for a missing entity.
    bool ShouldBeExecuted(IEntity* entity) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    static const Reflect::Registrar _registration;

    bool _isEnabled = false;
};

class InitSystemComponentBase : public SystemComponentBase, public IInitSystem {
public:
    /// Throws ArgumentNullError ("entity") for a missing entity.
    void Init(IEntity* entity) override;

protected:
    virtual void OnInit(IEntity* entity) = 0;

private:
    static const Reflect::Registrar _registration;
};

class ExecuteSystemComponentBase : public SystemComponentBase, public virtual IExecuteSystem {
public:
    /// Throws ArgumentNullError ("entity") for a missing entity.
    void Execute(IEntity* entity, float deltaTime) override;

protected:
    virtual void OnExecute(IEntity* entity, float deltaTime) = 0;

private:
    static const Reflect::Registrar _registration;
};

class UpdateSystemComponentBase : public ExecuteSystemComponentBase, public IUpdateSystem {
    static const Reflect::Registrar _registration;
};

class FixedUpdateSystemComponentBase : public ExecuteSystemComponentBase, public IFixedUpdateSystem {
    static const Reflect::Registrar _registration;
};

class LateUpdateSystemComponentBase : public ExecuteSystemComponentBase, public ILateUpdateSystem {
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
