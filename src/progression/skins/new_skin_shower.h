// The new-skin screen's picture: the skin's icon over a spinning background.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "platform/tween/handle.h"

namespace Core::Skins {

class NewSkinShower final : public Engine::Behaviour {
public:
    /// Sets the icon and spins the background a full turn every `_fullCircleTimeToAnimate` seconds, forever.
    void Initialize(Engine::Sprite* skinSprite);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _animatedBackground;
    float _fullCircleTimeToAnimate = 0.2f;
    Tween::Handle _spin;
};

} // namespace Core::Skins
