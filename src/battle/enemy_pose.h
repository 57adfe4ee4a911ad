// Poses the boss's model from its animator's state: a breathing idle, a lunge for each attack, a fall on death.
#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"

namespace Core::Battle {

/// On the object of the boss's animator; moves `_pose` (a child holding the model's parts) only, so the animator's
/// object stays where the battle aims.
class EnemyPose final : public Engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _pose;
    /// Units the model leans forward at the height of an attack.
    float _lunge = 2.5f;
    /// Units the model rises and falls while breathing.
    float _breath = 0.25f;
    float _time = 0.0f;
};

} // namespace Core::Battle
