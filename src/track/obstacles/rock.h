// A rock or rocket that starts rolling along its path once the creature comes near, and runs it once.
#pragma once

#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

class Rock final : public Engine::Behaviour {
public:
    /// A path point counts as reached this close.
    static constexpr float DISTANCE_CHECK_POINT = 1.0f;
    /// Seconds from the start of the roll to the launch sound.
    static constexpr float SoundDelay = 1.3f;

    /// Finds the creature by its "Player" tag and turns towards the first path point.
    void Start() override;
    void Update() override;

    bool IsStarted() const { return _started; }
    bool IsFinished() const { return _finished; }
    int CurrentTargetPointIndex() const { return _currentTargetPointIndex; }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine SoundRoutine();
    void LookAtCurrentPoint();

    Engine::Ref<Engine::Transform> _playerTransform;
    Engine::Ref<Engine::Transform> _rotatedTransform;
    Engine::Ref<Engine::Transform> _movedTransform;
    std::vector<Engine::Ref<Engine::Transform>> _targetPoints;
    int _currentTargetPointIndex = 0;
    float _distanceToStartMoving = 60.0f;
    /// Units per second.
    float _moveSpeed = 10.0f;
    /// Degrees per second.
    float _rotateSpeed = 360.0f;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _soundRocket;
    bool _started = false;
    bool _finished = false;
    bool _isPlaySound = false;
};

} // namespace Core::TrackObjects
