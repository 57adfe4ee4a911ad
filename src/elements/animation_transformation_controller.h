// Moves the run blend tree to an element's bonus run and changes the run speed with it.
#pragma once

#include "elements/basic_element.h"
#include "elements/i_run_speed.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/tween/handle.h"

namespace Core::Player::Transformation {

class AnimationTransformationController final : public Engine::Behaviour {
public:
    /// The default run sits in the middle of the blend tree.
    static constexpr float DefaultBlend = 0.5f;

    void Construct(IRunSpeed* straightMover);
    void OnDestroy() override;

    /// First blends to 0, Second to 1; Default changes nothing.
    void Apply(Evolution::CharacterAnimationType anim, float speedMultiplier);
    /// Back to the middle of the blend tree at the normal run speed.
    void ApplyDefault();

    float CurrentBlend() const { return _currentBlend; }

private:
    static const Reflect::Registrar _registration;
    static int BlendHash();

    void Animate(float target, float speedMultiplier);

    Engine::Ref<Engine::Animator> _animator;
    /// Seconds for one move of the blend.
    float _animDuration = 0.5f;
    // The interface pointer is used only while the engine object behind it is alive.
    IRunSpeed* _straightMover = nullptr;
    Engine::Ref<Engine::Object> _straightMoverObject;
    Tween::Handle _currentAnimation;
    float _currentBlend = DefaultBlend;
};

} // namespace Core::Player::Transformation
