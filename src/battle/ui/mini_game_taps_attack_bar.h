// A bar that eases its fill to the amount it is given; bound on the scene where the battle's tap UI uses it.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"

namespace Core::Battle::UI {

class MiniGameTapsAttackBar final : public Engine::Behaviour {
public:
    /// Tweens the fill to `amount` (0..1) over `_fillAmountTime` seconds.
    void Fill(float amount);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _fillImage;
    float _fillAmountTime = 0.1f;
};

} // namespace Core::Battle::UI
