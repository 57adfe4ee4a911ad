// The creature's contacts.
#include "player/collisions/player_collider.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "track/elements/pickable_element.h"

namespace Core::Player::Collisions {

const Reflect::Registrar PlayerCollider::_registration =
    Reflect::Class<PlayerCollider>("Core::Player::Collisions::PlayerCollider")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCollider::Construct);

void PlayerCollider::Construct(Evolution::PlayerEvolution* playerEvolution) {
    _playerEvolution = playerEvolution;
}

void PlayerCollider::OnTriggerEnter(Engine::Collider* other) {
    if (!other)
        return;
    Engine::SceneObject* object = other->GetSceneObject();
    Evolution::PlayerEvolution* evolution = _playerEvolution.Get();
    if (auto* element = object->GetComponent<TrackObjects::PickableElement>(); element && evolution)
        evolution->TryToFitElement(element->PickUp());
}

} // namespace Core::Player::Collisions
