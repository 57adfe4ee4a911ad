// The badge on the skins button: an available skin has not been looked at on the skins screen yet.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "progression/flow/model_handle.h"
#include "progression/skins/skins_screen_model.h"

namespace Core::Skins {

class SkinsScreenNotification final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior, SkinsScreenModel* skinsScreenModel,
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
    ModelHandle<SkinsScreenModel> _skinsScreenModel;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
};

} // namespace Core::Skins
