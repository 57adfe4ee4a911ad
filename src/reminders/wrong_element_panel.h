// The red full-screen flash of a wrong pick.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/tween/handle.h"

class WrongElementPanel final : public Engine::Behaviour {
public:
    static constexpr float FlashAlpha = 0.5f;
    static constexpr float FlashSeconds = 0.2f;

    void Start() override;
    /// Puts a running flash back to its start and flashes again: up to half opaque and back.
    void Show();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _wrongPanel;
    Tween::Handle _tween;
};
