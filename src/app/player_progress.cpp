// The player's track progress.
#include "app/player_progress.h"

#include <cmath>

#include "game_flow/levels/level_timer.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "player/characteristics/player_characteristics.h"
#include "player/evolution/player_evolution.h"
#include "player/motion/player_motion_controller.h"

namespace App {
namespace {

using Core::Player::Motion::PlayerMotionController;

nlohmann::json Vector(Engine::Vector3 v) {
    return {v.x, v.y, v.z};
}

} // namespace

nlohmann::json PlayerProgress::Capture() {
    auto* controller = Engine::SceneManager::FindObjectOfType<PlayerMotionController>();
    // A controller without a detector counts as no player too, because the section, distance and
    // lateral values are read through the detector.
    if (!controller || !controller->Detector())
        return nullptr;
    const Core::Player::Motion::SplineMotionDetector* detector = controller->Detector();
    const Engine::Vector3 position = controller->GetTransform()->Position();
    // Signed distance from the track point, across the track's heading on the ground: positive is right.
    Engine::Vector3 across = detector->Rotation() * Engine::Vector3::Right();
    // Flattening makes the offset ignore height, but it also shortens the vector when the track is
    // banked, so the length is taken afterwards and divided out below. With across (0.8, 0, 0) and
    // fromTrack (2, 5, 0) the result is 1.6 / 0.8 = 2.
    across.y = 0.0f;
    const float acrossLength = across.Magnitude();
    const Engine::Vector3 fromTrack = position - detector->Location();
    // A right axis that points almost straight up or down flattens to nearly nothing; the offset
    // is then reported as 0 instead of being divided by a length near zero.
    const float lateral =
        acrossLength > 1e-6f ? (fromTrack.x * across.x + fromTrack.z * across.z) / acrossLength : 0.0f;
    nlohmann::json out{{"sectionIndex", detector->SplineNumber()},
                       {"sectionCount", detector->Splines.size()},
                       {"sectionDistance", detector->Rate()},
                       {"trackDistance", detector->TrackDistance()},
                       {"speed", detector->Speed},
                       {"lateralOffset", lateral},
                       {"halfTrackWidth", controller->Sideways() ? controller->Sideways()->TrackWidth() * 0.5f : 0.0f},
                       {"position", Vector(position)},
                       {"trackPoint", Vector(detector->Location())},
                       {"motionRunning", controller->IsMotionRunning()},
                       {"jumping", controller->IsJumping()},
                       {"finishReached", controller->IsFinishReached()}};
    // The level time, evolution and characteristics keys are added only when their component is
    // found, so a reader of the report must expect them to be absent.
    if (auto* timer = Engine::SceneManager::FindObjectOfType<Core::LevelSystem::Definition::Receiver::LevelTimer>())
        out["levelTime"] = timer->GameTime();
    if (auto* evolution = Engine::SceneManager::FindObjectOfType<Core::Player::Evolution::PlayerEvolution>()) {
        out["evolutionProgress"] = evolution->evolutionProgress();
        nlohmann::json window = nlohmann::json::array();
        // An empty slot is written as an empty string rather than skipped, so positions in the
        // array match those in the buffer.
        if (const Core::Player::Evolution::TransformationBuffer* buffer = evolution->Buffer())
            for (const auto& entry : buffer->Entries())
                window.push_back(entry ? entry->Name() : std::string());
        out["evolutionWindow"] = std::move(window);
    }
    if (auto* characteristics =
            Engine::SceneManager::FindObjectOfType<Core::Player::Characteristics::PlayerCharacteristics>()) {
        out["health"] = characteristics->HealthValue();
        out["damage"] = characteristics->DamageValue();
    }
    return out;
}

void PlayerProgress::Check() {
    // The interval is tested first, so zero does not reach the modulo and the counter stays still
    // when tracing is off. With an interval of 3, calls 3, 6 and 9 record.
    if (_everyFrames <= 0 || ++_framesSeen % _everyFrames != 0)
        return;
    auto* controller = Engine::SceneManager::FindObjectOfType<PlayerMotionController>();
    if (!controller || !controller->Detector())
        return;
    // The frame stamp comes from the engine's frame count, not from _framesSeen. A sample that
    // falls due without a player is dropped, not retried on the next call.
    _trace.push_back({{"frame", Engine::Time::FrameCount()},
                      {"position", Vector(controller->GetTransform()->Position())},
                      {"sectionIndex", controller->Detector()->SplineNumber()},
                      {"trackDistance", controller->Detector()->TrackDistance()}});
}

} // namespace App
