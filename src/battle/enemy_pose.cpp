// The boss's pose.
#include "battle/enemy_pose.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/time.h"
#include "platform/engine/math/quaternion.h"

namespace Core::Battle {

// Turns the animator's current state and its progress into a local offset and tilt for the pose
// transform, once per frame. Awake caches the animator; LateUpdate rebuilds the pose from zero
// instead of adding to the last one, so nothing drifts.
const Reflect::Registrar EnemyPose::_registration = Reflect::Class<EnemyPose>("Core::Battle::EnemyPose")
                                                        .Base<Engine::Behaviour>()
                                                        .Field("_pose", &EnemyPose::_pose)
                                                        .Field("_lunge", &EnemyPose::_lunge)
                                                        .Field("_breath", &EnemyPose::_breath);

namespace {

constexpr float Pi = 3.14159265f;
/// Degrees the model tips back over on death.
constexpr float DeathTilt = -80.0f;

} // namespace

void EnemyPose::Awake() {
    _animator = GetComponent<Engine::Animator>();
}

void EnemyPose::LateUpdate() {
    Engine::Animator* animator = _animator.Get();
    Engine::Transform* pose = _pose.Get();
    if (!animator || !pose)
        return;
    _time += Engine::Time::DeltaTime();
    const float t = animator->NormalizedTime();
    Engine::Vector3 position = Engine::Vector3::Zero();
    float tilt = 0.0f;
    if (animator->IsInState("Attack")) {
        // Out and back once per attack: a sine arch over the state's pass.
        const float arch = std::sin(std::clamp(t, 0.0f, 1.0f) * Pi);
        // Halfway through the attack (t = 0.5) the arch is 1, giving the full lunge and 25
        // degrees; at t = 1 both are back to zero.
        position.z = _lunge * arch;
        tilt = 25.0f * arch;
    } else if (animator->IsInState("Death")) {
        const float fall = std::clamp(t, 0.0f, 1.0f);
        // The clamp holds the final pose, -80 degrees and 1.5 units down, once t passes 1.
        tilt = DeathTilt * fall;
        position.y = -1.5f * fall;
    } else {
        const float rate = animator->IsInState("Battle Idle") ? 2.0f : 1.0f;
        // Rate 2 gives one breath per second, rate 1 one every two seconds.
        position.y = _breath * std::sin(_time * 2.0f * Pi * rate * 0.5f);
    }
    pose->SetLocalPosition(position);
    pose->SetLocalRotation(Engine::Quaternion::Euler(tilt, 0.0f, 0.0f));
}

} // namespace Core::Battle
