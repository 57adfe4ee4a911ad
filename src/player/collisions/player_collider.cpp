// The creature's contacts.
#include "player/collisions/player_collider.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "player/motion/fall_collider.h"
#include "track/elements/pickable_element.h"
#include "track/obstacles/rock_death_collider.h"
#include "track/obstacles/spikes.h"
#include "track/triggers/death_trigger.h"
#include "track/triggers/finish_trigger.h"
#include "track/triggers/player_normalizer_trigger.h"
#include "track/triggers/water_trigger.h"

namespace Core::Player::Collisions {

const Reflect::Registrar PlayerCollider::_registration =
    Reflect::Class<PlayerCollider>("Core::Player::Collisions::PlayerCollider")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCollider::Construct)
        .Method("StartBecomeImmortalRoutine", &PlayerCollider::StartBecomeImmortalRoutine);

void PlayerCollider::Construct(Motion::PlayerMotionController* playerMotionController,
                               Evolution::PlayerEvolution* playerEvolution,
                               Feedback::VFXFallIntoTheWater* vfxFallIntoTheWater) {
    _playerMotionController = playerMotionController;
    _playerEvolution = playerEvolution;
    _vfxFallIntoTheWater = vfxFallIntoTheWater;
}

void PlayerCollider::OnTriggerEnter(Engine::Collider* other) {
    if (_isImmortal || !other)
        return;
    Engine::SceneObject* object = other->GetSceneObject();
    Motion::PlayerMotionController* motion = _playerMotionController.Get();

    Evolution::PlayerEvolution* evolution = _playerEvolution.Get();
    if (auto* element = object->GetComponent<TrackObjects::PickableElement>(); element && evolution)
        evolution->TryToFitElement(element->PickUp());
    if (auto* death = object->GetComponent<TrackObjects::DeathTrigger>())
        death->Pull();
    if (auto* spikes = object->GetComponent<TrackObjects::Spikes>())
        spikes->Pull();
    if (auto* finish = object->GetComponent<TrackObjects::FinishTrigger>())
        finish->Pull();
    if (object->GetComponent<TrackObjects::WaterTrigger>() && _vfxFallIntoTheWater)
        _vfxFallIntoTheWater->Play();
    if (auto* normalizer = object->GetComponent<TrackObjects::PlayerNormalizerTrigger>())
        normalizer->Pull(motion ? motion->Pivot() : nullptr);
    if (object->GetComponent<Motion::FallCollider>() && motion)
        motion->Fall();
    if (auto* rock = object->GetComponent<TrackObjects::RockDeathCollider>())
        rock->Pull();
}

void PlayerCollider::StartBecomeImmortalRoutine() {
    StartRoutine(BecomeImmortalRoutine());
}

Engine::Routine PlayerCollider::BecomeImmortalRoutine() {
    _isImmortal = true;
    co_await Engine::WaitSeconds{ImmortalTime};
    _isImmortal = false;
}

} // namespace Core::Player::Collisions
