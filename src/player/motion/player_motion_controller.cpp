// The run along the track.
#include "player/motion/player_motion_controller.h"

#include <cmath>

#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::Player::Motion {

namespace {

// Drives the run as a routine that performs one motion step per frame, delegating forward travel,
// track sampling, heading, steering and body yaw to the components given to Construct. Game state
// actions start and stop that routine, and a finish flag blocks later launches. A jump is a
// second, independent routine that writes only the root's height while the motion routine keeps
// advancing it. Animator triggers and the blend value are sent from here as well.
const int DeathHash = Engine::Animator::StringToHash("Death");
const int JumpHash = Engine::Animator::StringToHash("Jump");
const int GroundedHash = Engine::Animator::StringToHash("Grounded");
const int BlendHash = Engine::Animator::StringToHash("Blend");

} // namespace

const Reflect::Registrar PlayerMotionController::_registration =
    Reflect::Class<PlayerMotionController>("Core::Player::Motion::PlayerMotionController")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerMotionController::Construct)
        .Method("LaunchMotion", &PlayerMotionController::LaunchMotion)
        .Method("Stop", &PlayerMotionController::Stop)
        .Method("RestartAfterLose", &PlayerMotionController::RestartAfterLose)
        .Method("StopForTutorial", &PlayerMotionController::StopForTutorial)
        .Method("StartAfterTutorial", &PlayerMotionController::StartAfterTutorial)
        .Method("Fall", &PlayerMotionController::Fall)
        .Method("Jump", &PlayerMotionController::Jump)
        .Field("_audioSource", &PlayerMotionController::_audioSource)
        .Field("_jumpSound", &PlayerMotionController::_jumpSound)
        .Field("_landingSound", &PlayerMotionController::_landingSound)
        .Field("_jumpCurve", &PlayerMotionController::_jumpCurve)
        .Field("JumpShake", &PlayerMotionController::JumpShake)
        .Field("_jumpFX_in", &PlayerMotionController::_jumpFX_in)
        .Field("_jumpFX_out", &PlayerMotionController::_jumpFX_out);

void PlayerMotionController::Construct(SplineMotionDetector* splineMotionDetector, StraightMover* straightMover,
                                       SidewaysMover* sidewaysMover, PlayerRotation* playerRotation,
                                       PlayerTrajectoryRotator* playerTrajectoryRotator,
                                       Core::Game::GameStateBehavior* gameStateBehavior,
                                       Evolution::PlayerEvolution* playerEvolution) {
    _splineMotionDetector = splineMotionDetector;
    _straightMover = straightMover;
    _sidewaysMover = sidewaysMover;
    _playerRotation = playerRotation;
    _playerTrajectoryRotator = playerTrajectoryRotator;
    _gameStateBehavior = gameStateBehavior;
    _playerEvolution = playerEvolution;
}

void PlayerMotionController::Awake() {
    if (_splineMotionDetector)
        _splineMotionDetector->Detect();
    Core::Game::GameStateBehavior* states = _gameStateBehavior.Get();
    // Without the state machine nothing is subscribed, so the run starts only through a direct
    // call to one of the launching methods.
    if (!states)
        return;
    // Subscribing acts on whichever state is current, so each switch selects the state that
    // receives the next handler. Keep every pair together; Awake leaves Prefinish as the last
    // state switched to.
    states->SwitchState<Core::Game::LoseGameState>();
    states->SubscribeActionToCurrentState(Core::Game::Action::Bind(this, &PlayerMotionController::OnGameLost));
    states->SwitchState<Core::Game::PlayGameState>();
    states->SubscribeActionToCurrentState(Core::Game::Action::Bind(this, &PlayerMotionController::LaunchMotion));
    states->SwitchState<Core::Game::PrefinishGameState>();
    states->SubscribeActionToCurrentState(Core::Game::Action::Bind(this, &PlayerMotionController::Stop));
}

void PlayerMotionController::Update() {
    // A fully evolved creature blends into its second run.
    const Evolution::PlayerEvolution* evolution = _playerEvolution.Get();
    const float target = evolution && evolution->evolutionProgress() >= 1.0f ? 1.0f : 0.0f;
    // Closes a fraction of the gap equal to the frame time: at 0.02 s a blend of 0 heading for 1
    // becomes 0.02, then 0.0396, so the change eases out instead of running at a constant rate.
    blend = Engine::Mathf::Lerp(blend, target, Engine::Time::DeltaTime());
    if (Engine::Animator* animator = FindAnimator())
        animator->SetFloat(BlendHash, blend);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A))
        Jump();
}

void PlayerMotionController::OnTriggerEnter(Engine::Collider* other) {
    if (other && other->GetSceneObject()->CompareTag("JumpZone"))
        Jump();
}

void PlayerMotionController::LaunchMotion() {
    // The continue and the end of the tutorial also come through here, so neither can restart a
    // finished run.
    if (_isFinishReached)
        return;
    // Two motion routines would run the creature at twice the speed.
    StopMotionRoutine();
    _motionRoutine = StartRoutine(MotionRoutine());
}

void PlayerMotionController::Stop() {
    StopMotionRoutine();
    // Unlike StopForTutorial, which leaves this flag alone so that the motion can be launched
    // again.
    _isFinishReached = true;
}

void PlayerMotionController::RestartAfterLose() {
    // The continue: the run goes on, and its next death is a new loss.
    if (auto* lose = Core::Game::FindState<Core::Game::LoseGameState>(_gameStateBehavior.Get()))
        lose->Resume();
    StopMotionRoutine();
    LaunchMotion();
}

void PlayerMotionController::StopForTutorial() {
    StopMotionRoutine();
}

void PlayerMotionController::StartAfterTutorial() {
    LaunchMotion();
}

void PlayerMotionController::Fall() {
    if (_splineMotionDetector)
        _splineMotionDetector->Fall();
}

void PlayerMotionController::SetPlayerPivot(Engine::Transform* pivot) {
    _pivot = pivot;
    // The rotation component applies the yaw to the pivot, so it needs the same one; Construct has
    // to come first or this forwarding is skipped.
    if (_playerRotation)
        _playerRotation->SetPivot(pivot);
}

void PlayerMotionController::MotionStep() {
    if (!_splineMotionDetector || !_straightMover || !_sidewaysMover || !_playerRotation || !_playerTrajectoryRotator)
        return;
    Engine::Transform* root = GetTransform();
    // Advancing comes before Detect, so the rotation and location read below were sampled after
    // this frame's forward move.
    const Engine::Vector3 forward = _straightMover->Move();
    const bool fallSnapped = _splineMotionDetector->Detect();
    _playerTrajectoryRotator->Rotate(_splineMotionDetector->Rotation());
    // Steering would move the root again in the frame where its height was just snapped.
    if (fallSnapped)
        return;
    const float dragRate = _sidewaysMover->Move(_splineMotionDetector->Location());
    // A jump feeds in 0, so the body straightens in the air while the sideways steering above goes
    // on.
    _playerRotation->Rotate(_isJumping ? 0.0f : dragRate, root->Up(), forward, root->Rotation(),
                            std::fabs(dragRate) < CenterDragRate);
}

// The loop has no exit of its own; StopMotionRoutine ends it.
Engine::Routine PlayerMotionController::MotionRoutine() {
    while (true) {
        MotionStep();
        co_await Engine::NextFrame{};
    }
}

void PlayerMotionController::StopMotionRoutine() {
    if (_motionRoutine)
        StopRoutine(_motionRoutine);
    // Clearing the handle makes IsMotionRunning report false and keeps a later stop from reusing
    // an old handle.
    _motionRoutine = {};
}

void PlayerMotionController::Jump() {
    if (_isJumping)
        return;
    PlayOneShot(_jumpSound.Get());
    // This handle is not stored, so StopMotionRoutine does not end a jump in progress.
    StartRoutine(JumpRoutine(JumpDuration, JumpHeight));
}

Engine::Routine PlayerMotionController::JumpRoutine(float duration, float height) {
    Engine::Transform* root = GetTransform();
    if (_jumpFX_in)
        Engine::Instantiate(_jumpFX_in.Get(), root->Position(), Engine::Quaternion::Identity());
    // Set before the first wait, so a second Jump call during the flight is turned away. The
    // detector's copy of the flag changes together with this one.
    _isJumping = true;
    if (_splineMotionDetector)
        _splineMotionDetector->isJumping = true;
    if (Engine::Animator* animator = FindAnimator())
        animator->SetTrigger(JumpHash);
    // Saved before the boost, so landing restores whatever multiplier was in force at take-off
    // rather than assuming 1.
    const float previousMultiplier = _straightMover ? _straightMover->SpeedMultiplier() : 1.0f;
    if (_straightMover)
        _straightMover->SetSpeedMultiplier(JumpSpeedMultiplier);
    float t = 0.0f;
    // Sampled once, as the base for the whole arc; reading it every frame would add the curve on
    // top of height already gained.
    const float startHeight = root->Position().y;
    while (t < duration) {
        // Time advances before the curve is read, so the last sample falls at or just past 1 and
        // the arc reaches its end.
        t += Engine::Time::DeltaTime();
        Engine::Vector3 position = root->Position();
        // With a start height of 2, t = 0.675 of 1.35 reads the curve at 0.5; a curve value of 1
        // there gives 1 * 40 + 2 = 42. The other axes are re-read each frame, which preserves the
        // movement made by the motion routine.
        position.y = _jumpCurve.Evaluate(t / duration) * height + startHeight;
        root->SetPosition(position);
        co_await Engine::NextFrame{};
    }
    if (_straightMover)
        _straightMover->SetSpeedMultiplier(previousMultiplier);
    if (Engine::Animator* animator = FindAnimator())
        animator->SetTrigger(GroundedHash);
    PlayOneShot(_landingSound.Get());
    JumpShake.Invoke();
    _isJumping = false;
    if (_splineMotionDetector)
        _splineMotionDetector->isJumping = false;
    if (_jumpFX_out)
        Engine::Instantiate(_jumpFX_out.Get(), root->Position() + Engine::Vector3::Up() * LandingEffectHeight,
                            Engine::Quaternion::Identity());
}

// Leaves the finish flag untouched, so RestartAfterLose can launch the motion again.
void PlayerMotionController::OnGameLost() {
    if (Engine::Animator* animator = FindAnimator())
        animator->SetTrigger(DeathHash);
    StopMotionRoutine();
}

Engine::Animator* PlayerMotionController::FindAnimator() {
    if (!_animator)
        _animator = GetSceneObject()->GetComponentInChildren<Engine::Animator>();
    return _animator.Get();
}

void PlayerMotionController::PlayOneShot(Engine::AudioClip* clip) {
    // A missing clip or source just means silence.
    if (clip && _audioSource)
        _audioSource->PlayOneShot(clip);
}

} // namespace Core::Player::Motion
