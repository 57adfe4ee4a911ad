// Behaviours that run only while their screen is open.
#include "screen_framework/screens/open_screen_behaviour.h"

#include "screen_framework/screens/game_screen.h"

namespace Corvane::UI::Screens {

const Reflect::Registrar OpenScreenBehaviour::_registration =
    Reflect::Class<OpenScreenBehaviour>("Corvane::UI::Screens::OpenScreenBehaviour")
        .Base<Engine::Behaviour>()
        .Base<IScreenListener>();

void OpenScreenBehaviour::OnUpdate(GameScreen* gameScreen, float deltaTime) {
    if (gameScreen && gameScreen->IsOpened())
        OnUpdate(deltaTime);
}

} // namespace Corvane::UI::Screens
