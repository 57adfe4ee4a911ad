// The shape every damaging pickup shares: a pickable part carrying an element wrong for the level, taken on
// contact and then counted as that many wrong picks.
#pragma once

#include "elements/basic_element.h"
#include "feedback/audio_pickable_elements.h"
#include "platform/engine/core/behaviour.h"
#include "track/elements/pickable_element.h"

namespace Core::TrackObjects {

class DamagingPickup : public Engine::Behaviour {
public:
    /// Fetches the pickable part and its element, and the scene's pickup sound player.
    void Start() override;

    /// Takes the object, plays its sound, and hands its element to the evolution once per point of damage.
    void AddDamage();

protected:
    DamagingPickup() = default;
    /// Wrong picks one contact counts.
    virtual int DamageCount() const = 0;
    virtual void PlaySound(Feedback::AudioPickableElements& audio) const = 0;
    /// Between the sound and the wrong picks.
    virtual void OnTaken() {}

    /// The whole number of wrong picks of a fractional damage: the smallest not below it, none at 0 or less.
    static int CountOf(float damage);

    Engine::Ref<PickableElement> _pickableElement;
    Engine::Ref<Player::Evolution::BasicElement> _wrongElement;
    Engine::Ref<Feedback::AudioPickableElements> _audioPickableElements;

private:
    static const Reflect::Registrar _registration;
    bool _started = false;
};

} // namespace Core::TrackObjects
