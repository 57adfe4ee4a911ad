// The battle's way to the refill screen: an always-active object that forwards the offer to the screen it holds.
#pragma once

#include "battle/i_refill_window.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "screens/refill/refill_hp_screen.h"

class RefillScreenHolder final : public Engine::Behaviour, public Core::Battle::IRefillWindow {
public:
    void OpenWindow() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<RefillHPScreen> _refillHpScreen;
};
