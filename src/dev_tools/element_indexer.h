// A placeholder in a level template where the level's spawner puts one of its elements.
#pragma once

#include "automaton/editor_utils/i_draws_gizmos.h"
#include "dev_tools/level_elements_spawner.h"
#include "platform/engine/core/behaviour.h"

namespace Core::LevelEditorTools {

class ElementIndexer final : public Engine::Behaviour, public Corvane::FSA::EditorUtils::IDrawsGizmos {
public:
    /// Radius of the red wire sphere and length of the green forward ray an editor draws around it.
    static constexpr float GizmoRadius = 1.5f;
    static constexpr float GizmoRayLength = 2.5f;

    void Construct(LevelElementsSpawner* levelElementsSpawner);
    /// Registers this object's location with its index in the spawner.
    void Awake() override;
    /// The editor's marks: a red wire sphere of `GizmoRadius` around it and a green ray of `GizmoRayLength` ahead.
    void OnDrawGizmos() override;

    int ElementMapIndex() const { return _elementMapIndex; }

private:
    static const Reflect::Registrar _registration;

    int _elementMapIndex = 0;
    Engine::Ref<LevelElementsSpawner> _levelElementsSpawner;
};

} // namespace Core::LevelEditorTools
