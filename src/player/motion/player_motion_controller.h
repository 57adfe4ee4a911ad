// Runs the creature along the track once a frame while the run is on, and its jumps, death and evolution blend.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/scene_event.h"
#include "player/evolution/player_evolution.h"
#include "player/motion/player_rotation.h"
#include "player/motion/player_trajectory_rotator.h"
#include "player/motion/sideways_mover.h"
#include "player/motion/spline_motion_detector.h"
#include "player/motion/straight_mover.h"

namespace Core::Player::Motion {

class PlayerMotionController final : public Engine::Behaviour {
public:
    static constexpr float JumpDuration = 1.35f;
    static constexpr float JumpHeight = 40.0f;
    static constexpr float JumpSpeedMultiplier = 2.0f;
    /// Above the root, where the landing effect appears.
    static constexpr float LandingEffectHeight = 3.0f;
    /// Below this drag rate the body yaw counts as heading back to the centre.
    static constexpr float CenterDragRate = 0.005f;

    void Construct(SplineMotionDetector* splineMotionDetector, StraightMover* straightMover,
                   SidewaysMover* sidewaysMover, PlayerRotation* playerRotation,
                   PlayerTrajectoryRotator* playerTrajectoryRotator, Core::Game::GameStateBehavior* gameStateBehavior,
                   Evolution::PlayerEvolution* playerEvolution);

    /// Takes the first track sample and subscribes to Lose, Play and Prefinish, in that order.
    void Awake() override;
    /// The evolution blend and the jump key.
    void Update() override;
    /// A collider tagged "JumpZone" starts a jump.
    void OnTriggerEnter(Engine::Collider* other) override;

    /// Starts the per-frame motion (replacing one that runs). Refused once the finish was reached.
    void LaunchMotion();
    /// Stops the motion for good: the finish is reached.
    void Stop();
    /// The continue: the lost run resumes (its next death launches Lose again), the motion restarts where it stood.
    void RestartAfterLose();
    void StopForTutorial();
    void StartAfterTutorial();
    void Fall();
    /// Ignored while a jump runs.
    void Jump();

    /// The model pivot; handed in by the motion applier on the pivot.
    Engine::Transform* Pivot() const { return _pivot.Get(); }
    void SetPlayerPivot(Engine::Transform* pivot);

    bool IsMotionRunning() const { return static_cast<bool>(_motionRoutine); }
    bool IsJumping() const { return _isJumping; }
    bool IsFinishReached() const { return _isFinishReached; }
    /// Smoothed "Blend" parameter of the animator.
    float blend = 0.0f;

    SplineMotionDetector* Detector() const { return _splineMotionDetector.Get(); }
    SidewaysMover* Sideways() const { return _sidewaysMover.Get(); }

    /// One frame of the run: forward, along the track, heading, then steering and body yaw unless a fall snapped
    /// the root's height.
    void MotionStep();

private:
    static const Reflect::Registrar _registration;

    Engine::Routine MotionRoutine();
    Engine::Routine JumpRoutine(float duration, float height);
    void StopMotionRoutine();
    void OnGameLost();
    /// The model's animator, looked up again whenever it is missing (a skin may replace the model).
    Engine::Animator* FindAnimator();
    void PlayOneShot(Engine::AudioClip* clip);

    Engine::Ref<Engine::Transform> _pivot;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _jumpSound;
    Engine::Ref<Engine::AudioClip> _landingSound;
    /// Height profile of the jump over normalized time [0, 1]; multiplied by the jump height.
    Engine::AnimationCurve _jumpCurve;
    Engine::SceneEvent JumpShake;
    Engine::Ref<Engine::ObjectTemplate> _jumpFX_in;
    Engine::Ref<Engine::ObjectTemplate> _jumpFX_out;
    bool _isJumping = false;
    bool _isFinishReached = false;
    Engine::RoutineHandle _motionRoutine;

    Engine::Ref<SplineMotionDetector> _splineMotionDetector;
    Engine::Ref<StraightMover> _straightMover;
    Engine::Ref<SidewaysMover> _sidewaysMover;
    Engine::Ref<PlayerRotation> _playerRotation;
    Engine::Ref<PlayerTrajectoryRotator> _playerTrajectoryRotator;
    Engine::Ref<Core::Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Evolution::PlayerEvolution> _playerEvolution;
};

} // namespace Core::Player::Motion
