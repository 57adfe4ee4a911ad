// Systems: components that act on an entity at initialisation, every frame, every fixed step or after every frame.
#pragma once

#include "platform/reflect/registration.h"

namespace Corvane::Entities {

class IEntity;

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual bool ShouldBeExecuted(IEntity* entity) = 0;

private:
    static const Reflect::Registrar _registration;
};

class IInitSystem : public virtual ISystem {
public:
    virtual void Init(IEntity* entity) = 0;

private:
    static const Reflect::Registrar _registration;
};

class IExecuteSystem : public virtual ISystem {
public:
    /// `deltaTime` in seconds: the frame time, or the fixed step for fixed-update systems.
    virtual void Execute(IEntity* entity, float deltaTime) = 0;

private:
    static const Reflect::Registrar _registration;
};

class IUpdateSystem : public virtual IExecuteSystem {
    static const Reflect::Registrar _registration;
};

class IFixedUpdateSystem : public virtual IExecuteSystem {
    static const Reflect::Registrar _registration;
};

class ILateUpdateSystem : public virtual IExecuteSystem {
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
