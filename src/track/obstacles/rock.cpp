// The rolling rock.
#include "track/obstacles/rock.h"

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

namespace Core::TrackObjects {

// Drives an object along a list of points once the object tagged "Player" comes within
// _distanceToStartMoving. Start looks that object up and aims the rock at the first point; Update
// then waits, moves, and stops for good when the points run out. _currentTargetPointIndex is
// shared between Update, which advances it, and LookAtCurrentPoint, which only reads it. The
// moving and the spinning transform are separate, so the roll does not disturb the heading set by
// LookAt.
const Reflect::Registrar Rock::_registration = Reflect::Class<Rock>("Core::TrackObjects::Rock")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("_rotatedTransform", &Rock::_rotatedTransform)
                                                   .Field("_movedTransform", &Rock::_movedTransform)
                                                   .Field("_targetPoints", &Rock::_targetPoints)
                                                   .Field("_distanceToStartMoving", &Rock::_distanceToStartMoving)
                                                   .Field("_moveSpeed", &Rock::_moveSpeed)
                                                   .Field("_rotateSpeed", &Rock::_rotateSpeed)
                                                   .Field("_audioSource", &Rock::_audioSource)
                                                   .Field("_soundRocket", &Rock::_soundRocket);

void Rock::Start() {
    if (Engine::SceneObject* player = Engine::SceneManager::FindWithTag("Player"))
        _playerTransform = player->GetTransform();
    LookAtCurrentPoint();
}

void Rock::LookAtCurrentPoint() {
    Engine::Transform* moved = _movedTransform.Get();
    // Covers an empty path too, since Start calls this before any check of the points.
    if (!moved || _currentTargetPointIndex >= static_cast<int>(_targetPoints.size()))
        return;
    if (Engine::Transform* point = _targetPoints[static_cast<std::size_t>(_currentTargetPointIndex)].Get())
        moved->LookAt(point);
}

void Rock::Update() {
    Engine::Transform* moved = _movedTransform.Get();
    if (_finished || !moved)
        return;
    if (!_started) {
        Engine::Transform* player = _playerTransform.Get();
        // Without a player the rock keeps waiting. The frame that sets _started still returns
        // below, so movement begins one frame later.
        if (player && Engine::Vector3::Distance(moved->Position(), player->Position()) <= _distanceToStartMoving)
            _started = true;
        return;
    }
    // A path without points (or with a missing one) has nowhere to go: the rock stays where it is.
    if (_currentTargetPointIndex >= static_cast<int>(_targetPoints.size())) {
        _finished = true;
        return;
    }
    Engine::Transform* point = _targetPoints[static_cast<std::size_t>(_currentTargetPointIndex)].Get();
    if (!point) {
        _finished = true;
        return;
    }
    float dt = Engine::Time::DeltaTime();
    // The step scales with frame time: at 10 units per second a 0.02 second frame moves the rock
    // 0.2 units, and MoveTowards does not overshoot the point.
    moved->SetPosition(Engine::Vector3::MoveTowards(moved->Position(), point->Position(), _moveSpeed * dt));
    if (Engine::Transform* rotated = _rotatedTransform.Get())
        rotated->Rotate(Engine::Vector3(_rotateSpeed * dt, 0.0f, 0.0f), Engine::Space::Self);
    // Being within 1 unit is enough, so the rock turns to the next point, or stops at the last
    // one, without having to land exactly on it.
    if (Engine::Vector3::Distance(moved->Position(), point->Position()) <= DISTANCE_CHECK_POINT) {
        ++_currentTargetPointIndex;
        if (_currentTargetPointIndex >= static_cast<int>(_targetPoints.size()))
            _finished = true;
        else
            LookAtCurrentPoint();
    }
    if (!_isPlaySound)
        StartRoutine(SoundRoutine());
}

Engine::Routine Rock::SoundRoutine() {
    // Raised before the wait, because Update starts a routine in any moving frame that finds it
    // false. It is not lowered again, so the sound belongs to one roll only.
    _isPlaySound = true;
    co_await Engine::WaitSeconds{SoundDelay};
    if (_audioSource && _soundRocket)
        _audioSource->PlayOneShot(_soundRocket.Get());
}

} // namespace Core::TrackObjects
