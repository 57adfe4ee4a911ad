// Element placeholders.
#include "dev_tools/element_indexer.h"

#include "automaton/editor_utils/gizmos.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"

namespace Core::LevelEditorTools {

// Reports this object's transform and its registered index to the level's spawner, which does the
// replacing later in its own Start. Construct has to run before Awake, because a placeholder that
// wakes without a spawner only logs an error and is not registered.
const Reflect::Registrar ElementIndexer::_registration =
    Reflect::Class<ElementIndexer>("Core::LevelEditorTools::ElementIndexer")
        .Base<Engine::Behaviour>()
        .Method("Construct", &ElementIndexer::Construct)
        .Field("_elementMapIndex", &ElementIndexer::_elementMapIndex);

void ElementIndexer::Construct(LevelElementsSpawner* levelElementsSpawner) {
    _levelElementsSpawner = levelElementsSpawner;
}

void ElementIndexer::Awake() {
    if (LevelElementsSpawner* spawner = _levelElementsSpawner.Get())
        spawner->AddUniversalElement(GetSceneObject()->GetTransform(), _elementMapIndex);
    else
        Engine::Debug::LogError("ElementIndexer: " + GetSceneObject()->Path() + " has no level elements spawner");
}

void ElementIndexer::OnDrawGizmos() {
    using Corvane::FSA::EditorUtils::Gizmos;
    const Engine::Transform* transform = GetSceneObject()->GetTransform();
    Gizmos::SetColor(Engine::Color::Red());
    Gizmos::DrawWireSphere(transform->Position(), GizmoRadius);
    Gizmos::SetColor(Engine::Color::Green());
    // With a forward vector of length 1 the ray ends 1 unit outside the sphere (2.5 against 1.5),
    // so the facing that the spawned element takes over stays visible.
    Gizmos::DrawRay(transform->Position(), transform->Forward() * GizmoRayLength);
}

} // namespace Core::LevelEditorTools
