// An authored asset that stands for one kind of effect; it has no data.
#pragma once

#include "platform/engine/core/object.h"

namespace Corvane::Effects {

class EffectType final : public Engine::Object {
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Effects
