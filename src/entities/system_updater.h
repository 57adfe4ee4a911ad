// Runs the systems found among its object and children on the object's entity, phase by phase.
#pragma once

#include <vector>

#include "entities/i_entity.h"
#include "entities/i_system.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::Entities {

class SystemUpdater final : public Engine::Behaviour {
public:
    /// Null until the updater has woken, and when its object has no entity.
    IEntity* Entity() const { return _entity.Get(); }
    /// In the order of a depth-first search of the object and its children, inactive ones included.
    const std::vector<Engine::Ref<IInitSystem>>& InitSystems() const { return _initSystems; }
    const std::vector<Engine::Ref<IUpdateSystem>>& UpdateSystems() const { return _updateSystems; }
    const std::vector<Engine::Ref<IFixedUpdateSystem>>& FixedUpdateSystems() const { return _fixedUpdateSystems; }
    const std::vector<Engine::Ref<ILateUpdateSystem>>& LateUpdateSystems() const { return _lateUpdateSystems; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<IEntity> _entity;
    std::vector<Engine::Ref<IInitSystem>> _initSystems;
    std::vector<Engine::Ref<IUpdateSystem>> _updateSystems;
    std::vector<Engine::Ref<IFixedUpdateSystem>> _fixedUpdateSystems;
    std::vector<Engine::Ref<ILateUpdateSystem>> _lateUpdateSystems;
};

} // namespace Corvane::Entities
