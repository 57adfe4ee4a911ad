// The effect marker and the effect-type asset.
#include "spawning/effects/effect.h"

#include "spawning/effects/effect_type.h"

namespace Corvane::Effects {

const Reflect::Registrar Effect::_registration =
    Reflect::Class<Effect>("Corvane::Effects::Effect").Base<Engine::Behaviour>();
const Reflect::Registrar EffectType::_registration =
    Reflect::Class<EffectType>("Corvane::Effects::EffectType").Base<Engine::DataAsset>();

} // namespace Corvane::Effects
