// The radioactive hands.
#include "player/collisions/adding_radioactive_hands.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/transform.h"
#include "platform/tween/tweens.h"

namespace Core::Player::Animation {

// Grows hands in response to the player collider's count of light picks. Awake looks the collider
// up once, and the enable and disable hooks add and remove the subscription, so picks made while
// this is disabled do not grow a hand later. If no collider was found, both hooks do nothing.
const Reflect::Registrar AddingRadioactiveHands::_registration =
    Reflect::Class<AddingRadioactiveHands>("Core::Player::Animation::AddingRadioactiveHands")
        .Base<Engine::Behaviour>()
        .Method("ShowHand", &AddingRadioactiveHands::ShowHand)
        .Field("_hands", &AddingRadioactiveHands::_hands)
        .Field("_timeAddingHand", &AddingRadioactiveHands::_timeAddingHand);

void AddingRadioactiveHands::Awake() {
    _playerCollider = Engine::SceneManager::FindObjectOfType<Collisions::PlayerCollider>();
}

void AddingRadioactiveHands::OnEnable() {
    if (Collisions::PlayerCollider* collider = _playerCollider.Get())
        collider->PickUpLight.Subscribe(this, &AddingRadioactiveHands::ShowHand);
}

void AddingRadioactiveHands::OnDisable() {
    if (Collisions::PlayerCollider* collider = _playerCollider.Get())
        collider->PickUpLight.Unsubscribe(this, &AddingRadioactiveHands::ShowHand);
}

void AddingRadioactiveHands::ShowHand(int countPickElement) {
    Engine::Debug::Log("++++++++++++++", this);
    // With nine hands the upper bound is 2 * 9 + 1 = 19. Rejecting counts below 3 here also keeps
    // the subtraction below from going negative before the cast to an unsigned type.
    if (countPickElement < 3 || countPickElement > 2 * HandsCount + 1 || countPickElement % 2 == 0)
        return;
    // Count 3 gives index 0, 5 gives 1 and 19 gives 8.
    const std::size_t index = static_cast<std::size_t>((countPickElement - 3) / 2);
    // The hand list is a reflected field, so it may be shorter than HandsCount or hold empty
    // slots.
    if (index >= _hands.size() || !_hands[index])
        return;
    Tween::Tweens::Scale(_hands[index].Get(), Engine::Vector3::One(), _timeAddingHand);
}

} // namespace Core::Player::Animation
