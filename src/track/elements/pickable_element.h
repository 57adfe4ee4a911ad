// An element lying on the track: the creature takes it on contact and gets its element.
#pragma once

#include "elements/basic_element.h"
#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

/// Passive: the creature's collider finds it on the object it touched and picks it up.
class PickableElement final : public Engine::Behaviour {
public:
    Player::Evolution::BasicElement* Element() const { return _element.Get(); }

    /// Takes the object (destroyed at the end of the frame, so further calls in the frame still see it) and
    /// returns its element.
    Player::Evolution::BasicElement* PickUp();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Player::Evolution::BasicElement> _element;
};

} // namespace Core::TrackObjects
