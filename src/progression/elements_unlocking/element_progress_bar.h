// The level complete screen's bar towards the next element: fills to the share and says whether it is reached.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/tween/handle.h"

namespace Core::ElementsUnlocking {

class ElementProgressBar final : public Engine::Behaviour {
public:
    static constexpr int NormalizationFactor = 100;
    static constexpr float MaxProgress = 1.0f;

    Engine::Event<> OnNewElementUnlocked;
    Engine::Event<> OnNewElementLocked;

    /// Shows "{0}%" with the share rounded up and tweens the fill to it; one of the two events follows the tween.
    void FillElementProgress(float progress);
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _fill;
    Engine::Ref<Engine::Text> _progressNumberShower;
    float _fillingTime = 0.4f;
    Tween::Handle _filling;
};

} // namespace Core::ElementsUnlocking
