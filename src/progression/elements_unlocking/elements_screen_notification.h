// The badge on the elements button: an unlocked element has not been looked at on the elements screen yet.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "progression/elements_unlocking/elements_screen_model.h"
#include "progression/flow/model_handle.h"

namespace Core::ElementsUnlocking {

class ElementsScreenNotification final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior, ElementsScreenModel* elementsScreenModel,
                   LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant);

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void Refresh();
    bool ShouldDisplayNotification() const;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _notification;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    ModelHandle<ElementsScreenModel> _elementsScreenModel;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
};

} // namespace Core::ElementsUnlocking
