// The tutorial hand.
#include "tutorials/hand_animation.h"

#include "platform/engine/math/quaternion.h"
#include "platform/tween/tweens.h"

// Plays a looping swipe of the hand towards one of the stored target positions. The two play
// methods pick the target and share Swipe, which keeps the running tween in _tween so that it can
// be killed later.
const Reflect::Registrar HandAnimation::_registration =
    Reflect::Class<HandAnimation>("HandAnimation")
        .Base<Engine::Behaviour>()
        .Field("_targetPositions", &HandAnimation::_targetPositions)
        .Field("_imageRectTransform", &HandAnimation::_imageRectTransform)
        .Field("_swipeHand", &HandAnimation::_swipeHand)
        .Field("_rotationAngleForHealth", &HandAnimation::_rotationAngleForHealth);

void HandAnimation::Swipe(std::size_t target) {
    Engine::Transform* hand = _imageRectTransform.Get();
    // Without a hand, or with too short a list of positions, no swipe starts.
    if (!hand || target >= _targetPositions.size())
        return;
    hand->SetLocalPosition(Engine::Vector3::Zero());
    // Restart makes each pass begin at the origin again, so the hand swipes one way only and does
    // not travel back.
    _tween = Tween::Tweens::LocalMove(hand, _targetPositions[target], _swipeHand)
                 .SetEase(Tween::Ease::Linear)
                 .SetLoops(-1, Tween::LoopType::Restart);
}

void HandAnimation::PlayAnimationUpgradePower() {
    Swipe(0);
}

void HandAnimation::PlayAnimationUpgradeHealth() {
    if (Engine::Transform* hand = _imageRectTransform.Get())
        hand->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, _rotationAngleForHealth));
    Swipe(1);
}

void HandAnimation::SwitchAnimation() {
    // Swipe overwrites _tween, so the old loop has to be killed while its handle is still held;
    // otherwise both would move the hand.
    _tween.Kill();
    if (Engine::Transform* hand = _imageRectTransform.Get())
        hand->SetLocalPosition(Engine::Vector3::Zero());
    PlayAnimationUpgradeHealth();
}

void HandAnimation::KillAnimation() {
    _tween.Kill();
}
