// An authored asset that stands for one kind of effect; it has no data.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Corvane::Effects {

class EffectType final : public Engine::DataAsset {
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Effects
