// The bonus run animation.
#include "elements/animation_transformation_controller.h"

#include "platform/tween/tweens.h"

namespace Core::Player::Transformation {

// Tweens `_currentBlend` towards a target and copies each step into the animator's "Blend"
// parameter, while the run speed is set at once. `Apply` and `ApplyDefault` both kill the previous
// tween before they call `Animate`, so that two never drive the blend together. `Construct`
// supplies the mover; without it only the blend changes.
const Reflect::Registrar AnimationTransformationController::_registration =
    Reflect::Class<AnimationTransformationController>("Core::Player::Transformation::AnimationTransformationController")
        .Base<Engine::Behaviour>()
        .Method("Construct", &AnimationTransformationController::Construct)
        .Field("_animator", &AnimationTransformationController::_animator)
        .Field("_animDuration", &AnimationTransformationController::_animDuration)
        .Field("_currentBlend", &AnimationTransformationController::_currentBlend);

int AnimationTransformationController::BlendHash() {
    static const int hash = Engine::Animator::StringToHash("Blend");
    return hash;
}

// A mover that is no `Engine::Object` leaves the second member null, and `Animate` then skips the
// speed.
void AnimationTransformationController::Construct(IRunSpeed* straightMover) {
    _straightMover = straightMover;
    _straightMoverObject = dynamic_cast<Engine::Object*>(straightMover);
}

void AnimationTransformationController::OnDestroy() {
    // The tween's lambdas hold `this`, so it must not outlive the component.
    _currentAnimation.Kill();
}

void AnimationTransformationController::Apply(Evolution::CharacterAnimationType anim, float speedMultiplier) {
    // Killed before the test, so Default also stops a blend in progress, with no new one started
    // and the speed unchanged.
    _currentAnimation.Kill();
    if (anim == Evolution::CharacterAnimationType::Default)
        return;
    Animate(anim == Evolution::CharacterAnimationType::Second ? 1.0f : 0.0f, speedMultiplier);
}

void AnimationTransformationController::ApplyDefault() {
    _currentAnimation.Kill();
    Animate(DefaultBlend, 1.0f);
}

void AnimationTransformationController::Animate(float target, float speedMultiplier) {
    // The getter reads the present blend, so a move cut off at 0.7 carries on from 0.7.
    _currentAnimation = Tween::Tweens::To([this] { return _currentBlend; },
                                          [this](float value) {
                                              _currentBlend = value;
                                              if (Engine::Animator* animator = _animator.Get())
                                                  animator->SetFloat(BlendHash(), value);
                                          },
                                          target, _animDuration, this);
    if (_straightMover && _straightMoverObject)
        _straightMover->SetSpeedMultiplier(speedMultiplier);
}

} // namespace Core::Player::Transformation
