// Registration of the animated model's marker.
#include "player/animation/t_rex_animator.h"

namespace Core::Player::Animation {

const Reflect::Registrar TRexAnimator::_registration =
    Reflect::Class<TRexAnimator>("Core::Player::Animation::TRexAnimator").Base<Engine::Behaviour>();

} // namespace Core::Player::Animation
