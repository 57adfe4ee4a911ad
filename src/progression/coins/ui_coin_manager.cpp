// The coin overlay and its flying-coin animations.
#include "progression/coins/ui_coin_manager.h"

#include <string>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/tween/tweens.h"
#include "progression/coins/coin.h"

namespace Core::Coins {

// Shows the coin balance and reward captions and animates coins flying to the balance text.
// LevelDone stores the figures that Animate later spreads over a batch of coins, so it has to be
// called first for them to be current. All the animations go through Spawn, which creates a coin,
// scatters it, lets it wait, flies it to the text and destroys it. Destroying the coin is what
// makes it write its number into the text; purely visual coins have that turned off.
const Reflect::Registrar UICoinManager::_registration =
    Reflect::Class<UICoinManager>("Core::Coins::UICoinManager")
        .Base<Engine::Behaviour>()
        .Method("Construct", &UICoinManager::Construct)
        .Method("Animate", &UICoinManager::Animate)
        .Method("AnimateVisual", &UICoinManager::AnimateVisual)
        .Method("AnimateVisualForStore", &UICoinManager::AnimateVisualForStore)
        .Method("Enable", &UICoinManager::Enable)
        .Method("Disable", &UICoinManager::Disable)
        .Field("_coinsText", &UICoinManager::_coinsText)
        .Field("_coinsTextForWin", &UICoinManager::_coinsTextForWin)
        .Field("_coinsTextForLose", &UICoinManager::_coinsTextForLose)
        .Field("_coinTemplate", &UICoinManager::_coinTemplate)
        .Field("_point", &UICoinManager::_point)
        .Field("_pointForStore", &UICoinManager::_pointForStore)
        .Field("_radius", &UICoinManager::_radius)
        .Field("_animTimeToDistribute", &UICoinManager::_animTimeToDistribute)
        .Field("_animTime", &UICoinManager::_animTime)
        .Field("_animDelay", &UICoinManager::_animDelay)
        .Field("_numberOfAnimatedCoins", &UICoinManager::_numberOfAnimatedCoins)
        .Field("_coinsForAnimation", &UICoinManager::_coinsForAnimation)
        .Field("_coinsForAnimationForLevel", &UICoinManager::_coinsForAnimationForLevel)
        .Field("_delay", &UICoinManager::_delay);

void UICoinManager::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void UICoinManager::Awake() {
    if (!_gameStateBehavior)
        return;
    using Game::Action;
    // Subscriptions attach to the current state, so each switch has to stay paired with the line
    // after it. The overlay's object is hidden during play and shown again on a loss or a win.
    _gameStateBehavior->SwitchState<Game::PlayGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &UICoinManager::Hide));
    _gameStateBehavior->SwitchState<Game::LoseGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &UICoinManager::Show));
    _gameStateBehavior->SwitchState<Game::WinGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &UICoinManager::Show));
}

void UICoinManager::StartUI(int coins) {
    if (_coinsText)
        _coinsText->SetText(std::to_string(coins));
}

void UICoinManager::LevelDone(int coinsForLevel, int coins) {
    const std::string caption = "+" + std::to_string(coinsForLevel);
    if (_coinsTextForWin)
        _coinsTextForWin->SetText(caption);
    if (_coinsTextForLose)
        _coinsTextForLose->SetText(caption);
    // Only stored here; the balance text itself is left alone until StartUI or an arriving coin
    // changes it.
    _coinsForAnimation = coins;
    _coinsForAnimationForLevel = coinsForLevel;
}

void UICoinManager::Animate() {
    Engine::Debug::Log("animate", this);
    // With n at 5, a starting figure of 100 and 52 for the level, the loop's coins carry 100, 110,
    // 120, 130 and 140. If n is 0 the loop body, and with it the division, is never reached.
    const int n = _numberOfAnimatedCoins;
    for (int i = 0; i < n; ++i)
        CreateAndAnimate(_coinsForAnimation + (_coinsForAnimationForLevel / n) * i);
    // One more coin carries the full sum, 152 in that example, so the remainder lost by the
    // integer division is made up.
    CreateAndAnimate(_coinsForAnimation + _coinsForAnimationForLevel);
    // The callback runs later, so it holds a reference it can test instead of a bare pointer to an
    // overlay that may be gone by then.
    Engine::Ref<UICoinManager> self(this);
    Tween::Tweens::DelayedCall(
        0.01f,
        [self] {
            if (self)
                self->OnCreatedCoins.Invoke();
        },
        true);
}

void UICoinManager::AnimateVisual() {
    // The inclusive bound gives one coin more than _numberOfAnimatedCoins, matching the count that
    // Animate spawns. The value 0 is never displayed, because these coins do not change the text.
    for (int i = 0; i <= _numberOfAnimatedCoins; ++i)
        CreateAndAnimateVisual(0, _point.Get(), false);
}

void UICoinManager::AnimateVisualForStore() {
    for (int i = 0; i <= _numberOfAnimatedCoins; ++i)
        CreateAndAnimateVisual(0, _pointForStore.Get(), true);
}

void UICoinManager::CreateAndAnimate(int coins) {
    Spawn(coins, _point.Get(), true, true);
}

void UICoinManager::CreateAndAnimateVisual(int coins, Engine::Transform* point, bool isStore) {
    // This moves the overlay itself, not the coin, to the end of its siblings.
    if (isStore)
        GetTransform()->SetAsLastSibling();
    Spawn(coins, point, false, false);
}

Engine::SceneObject* UICoinManager::Spawn(int coins, Engine::Transform* point, bool changeValue, bool reportArrival) {
    // The two offsets are drawn independently, so coins scatter over a square with sides of twice
    // _radius, not over a circle.
    const float dx = Engine::Random::Range(-_radius, _radius);
    const float dy = Engine::Random::Range(-_radius, _radius);
    Engine::SceneObject* coinObject = Engine::Instantiate(_coinTemplate.Get(), GetSceneObject());
    if (!coinObject)
        return nullptr;
    Engine::Transform* coinTransform = coinObject->GetTransform();
    if (auto* coin = coinObject->GetComponent<Coin>()) {
        coin->Value = coins;
        coin->changeValue = changeValue;
        // A text set in the template takes precedence over the overlay's own.
        if (!coin->GlobalText)
            coin->GlobalText = _coinsText;
    }
    const Engine::Vector3 start = point ? point->LocalPosition() : Engine::Vector3::Zero();
    coinTransform->SetLocalPosition(start);
    // The wait accumulates from coin to coin: random parts of 0.1 and 0.3 add 0.1 and then 0.4 to
    // it. As long as _animDelay is not negative, no coin sets off before the one spawned ahead of
    // it, which keeps the count in order.
    _delay += Engine::Random::Range(0.0f, _animDelay);

    // The target is read once at spawn, so a coin does not follow the text if it moves afterwards.
    // It is a world position, while the scatter step works in local coordinates.
    const Engine::Vector3 target = _coinsText ? _coinsText->GetTransform()->Position() : GetTransform()->Position();
    Engine::Ref<Engine::SceneObject> coinRef(coinObject);
    Tween::Sequence sequence = Tween::Tweens::NewSequence();
    sequence
        .Append(Tween::Tweens::LocalMove(coinTransform, Engine::Vector3(start.x + dx, start.y + dy, 0.0f),
                                         _animTimeToDistribute))
        .AppendInterval(_delay)
        .Append(Tween::Tweens::Move(coinTransform, target, _animTime))
        .AppendCallback([coinRef] {
            // The coin may have been destroyed by something else during the flight, so the
            // reference is tested first.
            if (coinRef)
                Engine::Object::Destroy(coinRef.Get());
        });
    // Only coins from Animate report their arrival; visual ones finish silently.
    if (reportArrival) {
        Engine::Ref<UICoinManager> self(this);
        sequence.OnComplete([self] {
            if (self)
                self->OnReceivedCoin.Invoke();
        });
    }
    return coinObject;
}

// Enable and Disable switch just the balance text's object, while Show and Hide switch the
// overlay's own.
void UICoinManager::Enable() {
    if (_coinsText)
        _coinsText->GetSceneObject()->SetActive(true);
}

void UICoinManager::Disable() {
    if (_coinsText)
        _coinsText->GetSceneObject()->SetActive(false);
}

void UICoinManager::Hide() {
    GetSceneObject()->SetActive(false);
}

void UICoinManager::Show() {
    GetSceneObject()->SetActive(true);
}

} // namespace Core::Coins
