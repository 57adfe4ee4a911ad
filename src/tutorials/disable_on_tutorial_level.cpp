// Hiding on the tutorial levels.
#include "tutorials/disable_on_tutorial_level.h"

#include "platform/engine/core/scene_object.h"

namespace Core::UI {

// Deactivates its object on tutorial levels. Construct stores where the current level index and
// the tutorial boundary come from, and Start compares them once.
const Reflect::Registrar DisableOnTutorialLevel::_registration =
    Reflect::Class<DisableOnTutorialLevel>("Core::UI::DisableOnTutorialLevel")
        .Base<Engine::Behaviour>()
        .Method("Construct", &DisableOnTutorialLevel::Construct);

void DisableOnTutorialLevel::Construct(LevelSystem::Definition::Receiver::LevelsAggregator* levelsSequence,
                                       LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    _levelsSequence = levelsSequence;
    _levelDeterminant = levelDeterminant;
}

void DisableOnTutorialLevel::Start() {
    const auto* iterator = _levelDeterminant ? _levelDeterminant->Iterator() : nullptr;
    // The boundary itself is not a tutorial level: with a first non-tutorial index of 2, levels 0
    // and 1 hide the object. If anything needed is missing, it stays visible.
    if (iterator && _levelsSequence && iterator->LevelIndex() < _levelsSequence->FirstNonTutorialLevelIndex())
        GetSceneObject()->SetActive(false);
}

} // namespace Core::UI
