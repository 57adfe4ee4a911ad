// The level add-ons.
#include "tutorials/level_add_ons.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::LevelSystem {
namespace {

const Reflect::Registrar addOn = Reflect::Class<LevelAddOns::AddOn>("Core::LevelSystem::LevelAddOns::AddOn")
                                     .Field("template", &LevelAddOns::AddOn::objectTemplate)
                                     .Field("under", &LevelAddOns::AddOn::under)
                                     .Field("tutorialOnly", &LevelAddOns::AddOn::tutorialOnly);

bool tutorialsSkipped = false;

} // namespace

void LevelAddOns::SetTutorialsSkipped(bool skipped) {
    tutorialsSkipped = skipped;
}

const Reflect::Registrar LevelAddOns::_registration = Reflect::Class<LevelAddOns>("Core::LevelSystem::LevelAddOns")
                                                          .Base<Engine::Behaviour>()
                                                          .Field("_addOns", &LevelAddOns::_addOns)
                                                          .Method("Construct", &LevelAddOns::Construct);

void LevelAddOns::Construct(Game::GameStateBehavior* gameStateBehavior,
                            Definition::Receiver::LevelDeterminant* levelDeterminant,
                            Definition::Receiver::LevelsAggregator* levelsAggregator) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _levelsAggregator = levelsAggregator;
}

void LevelAddOns::Awake() {
    if (!_gameStateBehavior)
        return;
    _gameStateBehavior->SwitchState<Game::PrestartGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &LevelAddOns::AddToLevel));
}

bool LevelAddOns::IsTutorialLevel() const {
    const Definition::Receiver::LevelsIterator* iterator = _levelDeterminant ? _levelDeterminant->Iterator() : nullptr;
    return iterator && _levelsAggregator && iterator->LevelIndex() < _levelsAggregator->FirstNonTutorialLevelIndex();
}

void LevelAddOns::AddToLevel() {
    Definition::LevelInfo* level = _levelDeterminant ? _levelDeterminant->LevelInformation() : nullptr;
    if (!level)
        return;
    Engine::SceneObject* root = level->GetSceneObject();
    const bool tutorialLevel = IsTutorialLevel() && !tutorialsSkipped;
    for (const AddOn& addOn : _addOns) {
        if (!addOn.objectTemplate || (addOn.tutorialOnly && !tutorialLevel))
            continue;
        Engine::SceneObject* parent = root;
        if (!addOn.under.empty()) {
            Engine::Transform* found = root->GetTransform()->Find(addOn.under);
            if (!found) {
                Engine::Debug::LogWarning("LevelAddOns: the level has no object '" + addOn.under + "'; " +
                                              addOn.objectTemplate->File() + " goes under its root",
                                          this);
            } else {
                parent = found->GetSceneObject();
            }
        }
        Engine::Instantiate(addOn.objectTemplate.Get(), parent);
    }
}

} // namespace Core::LevelSystem
