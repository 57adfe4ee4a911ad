// References to the mini-game tap button and the final game's buttons of the game scene.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/button.h"

namespace Core::LevelSystem::Definition {

class SceneInfo final : public Engine::Behaviour {
public:
    Engine::Button* ButtonMiniGameTaps() const { return _buttonMiniGameTaps.Get(); }
    const std::vector<Engine::Ref<Engine::Button>>& FinalGameButtons() const { return _finalGameButtons; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Button> _buttonMiniGameTaps;
    std::vector<Engine::Ref<Engine::Button>> _finalGameButtons;
};

} // namespace Core::LevelSystem::Definition
