// The pickable element.
#include "track/elements/pickable_element.h"

#include "platform/engine/core/scene_object.h"

namespace Core::TrackObjects {

const Reflect::Registrar PickableElement::_registration =
    Reflect::Class<PickableElement>("Core::TrackObjects::PickableElement")
        .Base<Engine::Behaviour>()
        .Field("_element", &PickableElement::_element);

Player::Evolution::BasicElement* PickableElement::PickUp() {
    Engine::Object::Destroy(GetSceneObject());
    return _element.Get();
}

} // namespace Core::TrackObjects
