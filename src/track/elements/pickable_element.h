// An element lying on the track: the creature takes it on contact and gets its element; gates, dynamite and
// bullets are pickable elements too, told apart by the components beside this one.
#pragma once

#include "elements/basic_element.h"
#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/resources/object_template.h"
#include "track/elements/i_pickable.h"
#include "track/elements/wrong_element.h"

namespace Core::TrackObjects {

/// Passive: the creature's collider finds it on the object it touched and picks it up.
class PickableElement final : public Engine::Behaviour, public IPickable<Player::Evolution::BasicElement*> {
public:
    /// Fetches the marker and the sound player and derives the four flags from the object's components.
    void Start() override;

    Player::Evolution::BasicElement* Element() const { return _element.Get(); }

    /// Takes the object (destroyed at the end of the frame, so further calls in the frame still see it) and
    /// returns its element. A wrong one gives the wrong feedback; a right one its burst and sound.
    Player::Evolution::BasicElement* PickUp() override;

    bool IsGate() const { return _isGate; }
    int NumberMultiplication() const { return _numberMultiplication; }
    bool IsDynamite() const { return _isDynamite; }
    bool IsBullet() const { return _isBullet; }

private:
    static const Reflect::Registrar _registration;

    /// Start may not have run yet when a contact comes in the object's first frame.
    void EnsureStarted();

    Engine::Ref<Player::Evolution::BasicElement> _element;
    Engine::Ref<Engine::ObjectTemplate> _pickingUpEffect;
    Engine::Ref<WrongElement> _wrongElement;
    Engine::Ref<Feedback::AudioPickableElements> _audioPickableElements;
    bool _isGate = false;
    int _numberMultiplication = 0;
    bool _isDynamite = false;
    bool _isBullet = false;
    bool _started = false;
};

} // namespace Core::TrackObjects
