// The creature's contacts.
#include "player/collisions/player_collider.h"

#include "elements/basic_element.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/collider.h"
#include "track/elements/pickable_element.h"

namespace Core::Player::Collisions {

const Reflect::Registrar PlayerCollider::_registration =
    Reflect::Class<PlayerCollider>("Core::Player::Collisions::PlayerCollider")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCollider::Construct)
        .Field("_pickUpLightCount", &PlayerCollider::_pickUpLightCount);

void PlayerCollider::Construct(Evolution::PlayerEvolution* playerEvolution) {
    _playerEvolution = playerEvolution;
}

void PlayerCollider::OnTriggerEnter(Engine::Collider* other) {
    if (!other)
        return;
    Engine::SceneObject* object = other->GetSceneObject();
    Evolution::PlayerEvolution* evolution = _playerEvolution.Get();
    auto* pickable = object->GetComponent<TrackObjects::PickableElement>();
    if (!pickable || !evolution)
        return;
    Evolution::BasicElement* element = pickable->PickUp();
    evolution->TryToFitElement(element);
    if (element && element->Name() == Evolution::BasicElement::LightName)
        PickUpLight.Invoke(++_pickUpLightCount);
}

} // namespace Core::Player::Collisions
