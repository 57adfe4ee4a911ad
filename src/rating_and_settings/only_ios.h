// Marks an object meant only for another phone platform: it removes itself as it wakes.
#pragma once

#include "platform/engine/core/behaviour.h"

class OnlyIos final : public Engine::Behaviour {
public:
    void Awake() override;

private:
    static const Reflect::Registrar _registration;
};
