// A picture of the next skin with show and hide; laid out on screens but not driven by the game flow.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace Core::Skins {

class SkinProgress final : public Engine::Behaviour {
public:
    void Initialize(Engine::Sprite* elementIcon);
    void Activate();
    void Deactivate();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _unlockingElementIcon;
};

} // namespace Core::Skins
