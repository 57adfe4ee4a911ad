// The new-element screen's picture: the element's name and icon over a spinning background.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "platform/engine/ui/text.h"
#include "platform/tween/handle.h"

namespace Core::ElementsUnlocking {

class NewElementShower final : public Engine::Behaviour {
public:
    void Initialize(Engine::Sprite* elementSprite, const std::string& name);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Text> _header;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _animatedBackground;
    float _fullCircleTimeToAnimate = 0.2f;
    Tween::Handle _spin;
};

} // namespace Core::ElementsUnlocking
