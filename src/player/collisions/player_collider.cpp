// The creature's contacts.
#include "player/collisions/player_collider.h"

#include "elements/basic_element.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/physics/collider.h"
#include "player/motion/fall_collider.h"
#include "progression/item_screens/ink_screen.h"
#include "reminders/collect_element_reminder.h"
#include "track/damage/dynamite.h"
#include "track/damage/projectiles.h"
#include "track/damage/shooters.h"
#include "track/elements/checking_corrected_elements.h"
#include "track/elements/pickable_element.h"
#include "track/gates/gate.h"
#include "track/keys/treasure_key.h"
#include "track/obstacles/rock_death_collider.h"
#include "track/obstacles/spikes.h"
#include "track/triggers/death_trigger.h"
#include "track/triggers/finish_trigger.h"
#include "track/triggers/player_normalizer_trigger.h"
#include "track/triggers/water_trigger.h"

namespace Core::Player::Collisions {

// Turns trigger contacts into calls on the components of the touched object. Pickable elements go
// through PickUp, and those that count as picks continue through Take to the evolution and the
// light counter; the other components are called directly. The immortality flag gates the whole
// path, and BecomeImmortalRoutine sets and clears it.
const Reflect::Registrar PlayerCollider::_registration =
    Reflect::Class<PlayerCollider>("Core::Player::Collisions::PlayerCollider")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerCollider::Construct)
        .Method("StartBecomeImmortalRoutine", &PlayerCollider::StartBecomeImmortalRoutine)
        .Field("_countLightElement", &PlayerCollider::_countLightElement);

void PlayerCollider::Construct(Motion::PlayerMotionController* playerMotionController,
                               Evolution::PlayerEvolution* playerEvolution,
                               Feedback::VFXFallIntoTheWater* vfxFallIntoTheWater) {
    _playerMotionController = playerMotionController;
    _playerEvolution = playerEvolution;
    _vfxFallIntoTheWater = vfxFallIntoTheWater;
}

void PlayerCollider::OnTriggerEnter(Engine::Collider* other) {
    // Immortality drops the entire contact, including picks, keys and the finish, not just damage.
    // The contact is not stored for later.
    if (_isImmortal || !other)
        return;
    Engine::SceneObject* object = other->GetSceneObject();
    Motion::PlayerMotionController* motion = _playerMotionController.Get();
    Evolution::PlayerEvolution* evolution = _playerEvolution.Get();

    // The checks are separate ifs rather than an else chain, so a pick is handled first and the
    // same object can still trigger the steps below.
    if (auto* element = object->GetComponent<TrackObjects::PickableElement>())
        PickUp(*element, object, evolution);
    if (auto* ink = object->GetComponent<TrackObjects::Ink>()) {
        // The screen is optional: the ink is picked up even when no InkScreen is found. The
        // screen's routine is started on this collider, not on the screen itself.
        if (auto* screen = Engine::SceneManager::FindObjectOfType<UI::InkScreen>())
            StartRoutine(screen->Show());
        ink->PickUp();
    }
    if (auto* death = object->GetComponent<TrackObjects::DeathTrigger>())
        death->Pull();
    if (auto* spikes = object->GetComponent<TrackObjects::Spikes>())
        spikes->Pull();
    if (auto* finish = object->GetComponent<TrackObjects::FinishTrigger>()) {
        // Both resets run before the finish is pulled, so whatever the finish sets off starts with
        // the check and the wrong-pick count already reset. Either object may be absent from the
        // scene.
        if (auto* check = Engine::SceneManager::FindObjectOfType<TrackObjects::CheckingCorrectedElements>())
            check->ResetCheck();
        if (auto* reminder = Engine::SceneManager::FindObjectOfType<CollectElementReminder>())
            reminder->ResetCountPickUpWrongElement();
        finish->Pull();
    }
    if (object->GetComponent<TrackObjects::WaterTrigger>() && _vfxFallIntoTheWater)
        _vfxFallIntoTheWater->Play();
    // The normalizer is pulled even without a motion controller and then receives a null pivot.
    if (auto* normalizer = object->GetComponent<TrackObjects::PlayerNormalizerTrigger>())
        normalizer->Pull(motion ? motion->Pivot() : nullptr);
    if (object->GetComponent<Motion::FallCollider>() && motion)
        motion->Fall();
    if (auto* rock = object->GetComponent<TrackObjects::RockDeathCollider>()) {
        rock->Pull();
        // The hit effect needs both components on one object: a rock collider alone is pulled
        // without it, and a bullet without a rock collider never reaches this line.
        if (object->GetComponent<TrackObjects::GunMashineBullet>())
            if (auto* hit = Engine::SceneManager::FindObjectOfType<TrackObjects::BulletHitEffect>())
                if (auto* particles = hit->GetComponent<Engine::ParticleSystem>())
                    particles->Play();
    }
    if (auto* key = object->GetComponent<Treasure::TreasureKey>())
        key->Pull();
    if (auto* metal = object->GetComponent<TrackObjects::GateMetalCollisionHandler>())
        metal->SwitchTransparentGate();
}

void PlayerCollider::PickUp(TrackObjects::PickableElement& element, Engine::SceneObject* object,
                            Evolution::PlayerEvolution* evolution) {
    // The gate test comes first, so an element that is a gate is never treated as dynamite or a
    // bullet. A multiplication of 3 calls PickUp and Take three times; for light that raises the
    // count by 3 with an event for each step, and a multiplication of 0 picks nothing.
    if (element.IsGate()) {
        for (int i = 0; i < element.NumberMultiplication(); ++i)
            Take(element.PickUp(), evolution);
    } else if (element.IsDynamite()) {
        object->GetComponent<TrackObjects::Dynamite>()->AddDamage();
    } else if (element.IsBullet()) {
        // The first component found wins, so one projectile adds damage once even if it carries
        // several of these. Damage here bypasses Take and leaves the evolution window alone.
        if (auto* bolt = object->GetComponent<TrackObjects::CrossbowBullet>())
            bolt->AddDamage();
        else if (auto* bullet = object->GetComponent<TrackObjects::GunMashineBullet>())
            bullet->AddDamage();
        else if (auto* stone = object->GetComponent<TrackObjects::CatapultStone>())
            stone->AddDamage();
    } else {
        Take(element.PickUp(), evolution);
    }
}

void PlayerCollider::Take(Evolution::BasicElement* picked, Evolution::PlayerEvolution* evolution) {
    // A null pick is passed on as well, and the evolution treats it as a wrong one. The evolution
    // runs before the light event, so listeners of PickUpLight already see the new progress.
    if (evolution)
        evolution->TryToFitElement(picked);
    // Light is recognised by name and counted even when the level does not list it as a right
    // element or there is no evolution.
    if (picked && picked->Name() == Evolution::BasicElement::LightName)
        PickUpLight.Invoke(++_countLightElement);
}

void PlayerCollider::StartBecomeImmortalRoutine() {
    StartRoutine(BecomeImmortalRoutine());
}

// Runs up to the wait, hands control back and resumes after ImmortalTime seconds.
Engine::Routine PlayerCollider::BecomeImmortalRoutine() {
    _isImmortal = true;
    co_await Engine::WaitSeconds{ImmortalTime};
    // Cleared before the event, so listeners of ImmortalityEnded already read IsImmortal as false.
    _isImmortal = false;
    ImmortalityEnded.Invoke();
}

} // namespace Core::Player::Collisions
