// The hovering motion.
#include "player/animation/anim_levitation.h"

#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::Player::Animation {

// Keeps the object bobbing along world y with a chain of tweens. Start begins the first move, and
// each one that completes starts the next with the sign of the height flipped. OnDestroy kills the
// running tween because its callback captures this.
const Reflect::Registrar AnimLevitation::_registration =
    Reflect::Class<AnimLevitation>("Core::Player::Animation::AnimLevitation")
        .Base<Engine::Behaviour>()
        .Field("_duration", &AnimLevitation::_duration)
        .Field("_heigth", &AnimLevitation::_heigth);

void AnimLevitation::Start() {
    Move(_heigth);
}

void AnimLevitation::OnDestroy() {
    _current.Kill();
}

void AnimLevitation::Move(float height) {
    Engine::Transform* transform = GetTransform();
    // Each leg takes half the cycle: from y 2 with a height of 0.5 and a duration of 1, it reaches
    // 2.5 after 0.5 seconds, then returns to 2 in another 0.5.
    _current = Tween::Tweens::MoveY(transform, transform->Position().y + height, _duration * 0.5f)
                   .SetEase(Tween::Ease::InOutSine)
                   .OnComplete([this, height] { Move(-height); });
}

} // namespace Core::Player::Animation
