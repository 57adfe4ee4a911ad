// The pickable element.
#include "track/elements/pickable_element.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/resources/instantiate.h"
#include "track/damage/dynamite.h"
#include "track/damage/projectiles.h"
#include "track/gates/gate_multiplication_elements.h"

namespace Core::TrackObjects {

// Works out from the neighbouring components what kind of object this is, and on a pick-up plays
// the matching feedback, destroys the object and hands back its element. Start and PickUp both go
// through EnsureStarted, so the references and flags are ready whichever comes first. The plain
// getters do not, and read false or 0 until one of the two has run.
const Reflect::Registrar PickableElement::_registration =
    Reflect::Class<PickableElement>("Core::TrackObjects::PickableElement")
        .Base<Engine::Behaviour>()
        .Field("_element", &PickableElement::_element)
        .Field("_pickingUpEffect", &PickableElement::_pickingUpEffect);

void PickableElement::Start() {
    EnsureStarted();
}

void PickableElement::EnsureStarted() {
    if (_started)
        return;
    // The lookups run once: a component added to the object later does not change the flags.
    _started = true;
    _wrongElement = GetComponent<WrongElement>();
    _audioPickableElements = Engine::SceneManager::FindObjectOfType<Feedback::AudioPickableElements>();
    if (auto* gate = GetComponent<GateMultiplicationElements>()) {
        _isGate = true;
        _numberMultiplication = gate->NumberMultiplication();
    }
    _isDynamite = GetComponent<Dynamite>() != nullptr;
    _isBullet = GetComponent<CrossbowBullet>() || GetComponent<GunMashineBullet>() || GetComponent<CatapultStone>();
}

Player::Evolution::BasicElement* PickableElement::PickUp() {
    EnsureStarted();
    WrongElement* wrong = _wrongElement.Get();
    if (wrong && wrong->IsWrong()) {
        // Wrong bullets and dynamite get the panel and the camera shake only. Other wrong elements
        // also raise the reminder's count and play the wrong sound, through WrongElement::PickUp.
        if (_isBullet || _isDynamite)
            wrong->ShowPanel();
        else
            wrong->PickUp();
    } else if (!_isBullet) {
        if (_pickingUpEffect) {
            Engine::SceneObject* burst =
                Engine::Instantiate(_pickingUpEffect.Get(), GetTransform()->Position(), Engine::Quaternion::Identity());
            if (auto* particles = burst ? burst->GetComponent<Engine::ParticleSystem>() : nullptr) {
                // The burst is an object of its own that outlives this one, so it has to remove
                // itself when its particles stop.
                particles->stopAction = Engine::ParticleStopAction::Destroy;
                particles->Play();
            }
        }
        if (!_isDynamite) {
            Engine::Debug::Log("Sound True Element");
            if (_audioPickableElements)
                _audioPickableElements->PlayTrueElementSound();
        }
    }
    Engine::Object::Destroy(GetSceneObject());
    return _element.Get();
}

} // namespace Core::TrackObjects
